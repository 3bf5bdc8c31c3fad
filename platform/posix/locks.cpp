#include <tarv/platform/platform.h>

#include <pthread.h>

#include <atomic>
#include <new>

namespace tarv::platform {

namespace {

// A recursive pthread mutex that knows its owner and depth, so that an unlock by a thread that does not
// hold it changes nothing and the destructor releases exactly the levels the destroying thread holds
// (never unlocking a mutex that is not locked).
struct RecursiveLock {
    pthread_mutex_t mutex;
    std::atomic<pthread_t> owner{};  // the holding thread; read by others only to tell it is not them
    int depth = 0;                   // levels the owner holds; touched only by the owner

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
        if (!tryLock()) return;
        while (depth > 0) unlock();
        pthread_mutex_destroy(&mutex);
    }

    void lock() {
        pthread_mutex_lock(&mutex);
        entered();
    }
    bool tryLock() {
        if (pthread_mutex_trylock(&mutex) != 0) return false;
        entered();
        return true;
    }
    // Only the holder releases a level: an unlock by another thread changes nothing.
    void unlock() {
        if (!pthread_equal(owner.load(std::memory_order_relaxed), pthread_self())) return;
        if (--depth == 0) owner.store(pthread_t{}, std::memory_order_relaxed);
        pthread_mutex_unlock(&mutex);
    }

  private:
    void entered() {
        if (depth++ == 0) owner.store(pthread_self(), std::memory_order_relaxed);
    }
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
