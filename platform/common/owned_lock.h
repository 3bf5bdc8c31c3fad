// A recursive lock that knows its owner and depth, over a raw recursive primitive of the platform. An
// unlock by a thread that does not hold it changes nothing, and the destructor releases exactly the levels
// the destroying thread holds (never destroying a lock another thread holds).
//
// Raw provides: ThreadId (trivially copyable, value-initialised means "nobody"), static currentThread(),
// static sameThread(a, b), and members lock(), tryLock(), unlock(), destroy().
#pragma once

#include <atomic>
#include <new>

namespace tarv::platform {

template <typename Raw>
class OwnedLock {
  public:
    OwnedLock() = default;
    ~OwnedLock() {
        if (!tryLock()) return;
        while (depth_ > 0) unlock();
        raw_.destroy();
    }
    OwnedLock(const OwnedLock&) = delete;
    OwnedLock& operator=(const OwnedLock&) = delete;

    void lock() {
        raw_.lock();
        entered();
    }
    bool tryLock() {
        if (!raw_.tryLock()) return false;
        entered();
        return true;
    }
    void unlock() {
        if (!Raw::sameThread(owner_.load(std::memory_order_relaxed), Raw::currentThread())) return;
        if (--depth_ == 0) owner_.store(typename Raw::ThreadId{}, std::memory_order_relaxed);
        raw_.unlock();
    }

  private:
    void entered() {
        if (depth_++ == 0) owner_.store(Raw::currentThread(), std::memory_order_relaxed);
    }
    Raw raw_;
    std::atomic<typename Raw::ThreadId> owner_{};  // read by others only to tell it is not them
    int depth_ = 0;                                // touched only by the owner
};

// The lock kept in a primitive's fixed storage.
template <typename Lock, typename Storage>
Lock& lockIn(Storage& storage) {
    static_assert(sizeof(Lock) <= sizeof(Storage) && alignof(Lock) <= 16,
                  "the primitive's storage must hold the lock");
    return *std::launder(reinterpret_cast<Lock*>(storage));
}

// Defines the members of a primitive class (constructor, destructor and the three operations) on Lock.
#define TARV_PLATFORM_DEFINE_PRIMITIVE(Class, Lock, enterName, tryName, leaveName) \
    Class::Class() {                                                               \
        new (storage_) Lock();                                                     \
    }                                                                              \
    Class::~Class() {                                                              \
        lockIn<Lock>(storage_).~Lock();                                            \
    }                                                                              \
    void Class::enterName() {                                                      \
        lockIn<Lock>(storage_).lock();                                             \
    }                                                                              \
    bool Class::tryName() {                                                        \
        return lockIn<Lock>(storage_).tryLock();                                   \
    }                                                                              \
    void Class::leaveName() {                                                      \
        lockIn<Lock>(storage_).unlock();                                           \
    }

}  // namespace tarv::platform
