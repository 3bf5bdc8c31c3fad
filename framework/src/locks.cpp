#include <tarv/framework/locks.h>

#include <stdexcept>

namespace tarv::templates::patterns {

GenericLock::~GenericLock() noexcept(false) {
    if (held_) throw std::logic_error("GenericLock object destroyed with lock still held");
}

void GenericLock::enter() {
    doEnter();
    afterEnter();
}

bool GenericLock::tryEnter() {
    if (!doTryEnter()) return false;
    afterEnter();
    return true;
}

void GenericLock::refuseSecondEnter() {
    doLeave();
    throw std::logic_error("GenericLock object got lock but is already marked as locked");
}

void GenericLock::refuseLeave() {
    throw std::logic_error("GenericLock::leave() called with lock not held");
}

void GenericLock::leave() {
    beforeLeave();
    doLeave();
}

GenericLockGuard::GenericLockGuard(GenericLock* lock, bool deleteLock)
    : Guard<GenericLock*>(lock), deleteLock_(deleteLock) {
    if (owned_) lock_->enter();
}

}  // namespace tarv::templates::patterns

namespace tarv::templates::platform {

CriticalSection::~CriticalSection() noexcept(false) {
    // The mutex must not be destroyed locked; GenericLock's destructor then reports the misuse.
    if (isHeld() && owner_.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
        depth_ = 1;
        release();
    }
}

bool CriticalSection::doTryEnter() {
    const std::thread::id self = std::this_thread::get_id();
    if (owner_.load(std::memory_order_relaxed) != self) {
        if (!mutex_.try_lock()) return false;
        owner_.store(self, std::memory_order_relaxed);
    }
    ++depth_;
    return true;
}

RecursiveMutexGuard::RecursiveMutexGuard(RecursiveMutex* mutex) : Guard<RecursiveMutex*>(mutex) {
    if (owned_) lock_->lock();
}

RecursiveMutexGuard::~RecursiveMutexGuard() noexcept {
    if (owned_) lock_->unlock();
}

}  // namespace tarv::templates::platform
