#include <tarv/platform/platform.h>

#include <pthread.h>

#include <new>

namespace tarv::platform {

namespace {

// A recursive pthread mutex. Such a mutex refuses an unlock by a thread that does not hold it, which the
// destructor uses to release every level the destroying thread still holds.
struct RecursiveLock {
    pthread_mutex_t mutex;

    RecursiveLock() {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
        pthread_mutex_init(&mutex, &attributes);
        pthread_mutexattr_destroy(&attributes);
    }

    // Never destroys a locked mutex: when this thread holds it, it is released first; when another thread
    // holds it (a fault of the owner), it is left alone rather than destroyed under that thread.
    ~RecursiveLock() {
        if (pthread_mutex_trylock(&mutex) != 0) return;
        while (pthread_mutex_unlock(&mutex) == 0) {
        }
        pthread_mutex_destroy(&mutex);
    }

    void lock() { pthread_mutex_lock(&mutex); }
    bool tryLock() { return pthread_mutex_trylock(&mutex) == 0; }
    void unlock() { pthread_mutex_unlock(&mutex); }
};

template <typename Storage>
RecursiveLock& lockIn(Storage& storage) {
    static_assert(sizeof(RecursiveLock) <= sizeof(Storage) && alignof(RecursiveLock) <= 16,
                  "the primitive's storage must hold a RecursiveLock");
    return *std::launder(reinterpret_cast<RecursiveLock*>(storage));
}

}  // namespace

CriticalSectionPrimitive::CriticalSectionPrimitive() {
    new (storage_) RecursiveLock();
}
CriticalSectionPrimitive::~CriticalSectionPrimitive() {
    lockIn(storage_).~RecursiveLock();
}
void CriticalSectionPrimitive::enter() {
    lockIn(storage_).lock();
}
bool CriticalSectionPrimitive::tryEnter() {
    return lockIn(storage_).tryLock();
}
void CriticalSectionPrimitive::leave() {
    lockIn(storage_).unlock();
}

RecursiveMutexPrimitive::RecursiveMutexPrimitive() {
    new (storage_) RecursiveLock();
}
RecursiveMutexPrimitive::~RecursiveMutexPrimitive() {
    lockIn(storage_).~RecursiveLock();
}
void RecursiveMutexPrimitive::lock() {
    lockIn(storage_).lock();
}
bool RecursiveMutexPrimitive::tryLock() {
    return lockIn(storage_).tryLock();
}
void RecursiveMutexPrimitive::unlock() {
    lockIn(storage_).unlock();
}

}  // namespace tarv::platform
