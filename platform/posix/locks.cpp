/*
 * Backs both lock primitives with a recursive pthread mutex. OwnedLock adapts the mutex, and the
 * macro then defines each primitive's methods under its own names.
 */
#include <tarv/platform/platform.h>

#include <pthread.h>

#include "../common/owned_lock.h"

namespace tarv::platform {

namespace {

// A recursive pthread mutex.
struct PthreadRecursiveMutex {
    using ThreadId = pthread_t;
    static ThreadId currentThread() { return pthread_self(); }
    // pthread_t is opaque and may not be an integer, so threads are compared with pthread_equal,
    // not ==.
    static bool sameThread(ThreadId a, ThreadId b) { return pthread_equal(a, b) != 0; }

    pthread_mutex_t mutex;
    PthreadRecursiveMutex() {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        // The recursive type lets the holding thread lock again without deadlock. Each lock needs
        // a matching unlock before another thread can take it.
        pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
        pthread_mutex_init(&mutex, &attributes);
        pthread_mutexattr_destroy(&attributes);
    }
    void lock() { pthread_mutex_lock(&mutex); }
    // Fails at once when another thread holds the mutex. The holder itself succeeds, and the
    // recursion count goes up.
    bool tryLock() { return pthread_mutex_trylock(&mutex) == 0; }
    void unlock() { pthread_mutex_unlock(&mutex); }
    void destroy() { pthread_mutex_destroy(&mutex); }
};

using RecursiveLock = OwnedLock<PthreadRecursiveMutex>;

}  // namespace

// Both primitives are the same recursive mutex on this system.
TARV_PLATFORM_DEFINE_PRIMITIVE(CriticalSectionPrimitive, RecursiveLock, enter, tryEnter, leave)
TARV_PLATFORM_DEFINE_PRIMITIVE(RecursiveMutexPrimitive, RecursiveLock, lock, tryLock, unlock)

}  // namespace tarv::platform
