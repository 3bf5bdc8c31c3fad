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

void LockWord::takeContended() {
    std::unique_lock<std::mutex> parking(parking_);
    ++parkedThreads_;
    for (;;) {
        if (passedOn_) {  // the last holder passed the lock on; the word stays contended
            passedOn_ = false;
            break;
        }
        // Marking the word contended takes it when it was free; otherwise the mark makes its holder pass
        // it on when leaving.
        if (word_.exchange(kContended, std::memory_order_acquire) == kFree) break;
        parked_.wait_for(parking, kParkTimeout);
    }
    --parkedThreads_;
}

void LockWord::releaseContended() {
    {
        const std::lock_guard<std::mutex> parking(parking_);
        if (parkedThreads_ == 0) {
            word_.store(kFree, std::memory_order_release);
            return;
        }
        passedOn_ = true;
    }
    parked_.notify_one();
}

CriticalSection::~CriticalSection() noexcept(false) {
    // GenericLock's destructor reports a held lock; the destroying thread's levels are released first.
    if (isHeld() && owner_.load(std::memory_order_relaxed) == std::this_thread::get_id()) {
        depth_ = 1;
        release();
    }
}

bool CriticalSection::doTryEnter() {
    const std::thread::id self = std::this_thread::get_id();
    if (!word_.tryTake()) {
        if (owner_.load(std::memory_order_relaxed) != self) return false;
        ++depth_;
        return true;
    }
    owner_.store(self, std::memory_order_relaxed);
    depth_ = 1;
    return true;
}

RecursiveMutexGuard::RecursiveMutexGuard(RecursiveMutex* mutex) : Guard<RecursiveMutex*>(mutex) {
    if (owned_) lock_->lock();
}

RecursiveMutexGuard::~RecursiveMutexGuard() noexcept {
    if (owned_) lock_->unlock();
}

}  // namespace tarv::templates::platform
