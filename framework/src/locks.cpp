#include <tarv/framework/locks.h>

#include <stdexcept>

namespace tarv::templates::patterns {

GenericLock::~GenericLock() noexcept(false) {
    if (held_) throw std::logic_error("GenericLock object destroyed with lock still held");
}

void GenericLock::enter() {
    doEnter();
    if (held_) refuseSecondEnter();
    held_ = true;
}

bool GenericLock::tryEnter() {
    if (!doTryEnter()) return false;
    if (held_) refuseSecondEnter();
    held_ = true;
    return true;
}

void GenericLock::refuseSecondEnter() {
    doLeave();
    throw std::logic_error("GenericLock object got lock but is already marked as locked");
}

void GenericLock::leave() {
    if (!held_) throw std::logic_error("GenericLock::leave() called with lock not held");
    held_ = false;
    doLeave();
}

GenericLockGuard::GenericLockGuard(GenericLock* lock, bool deleteLock)
    : Guard<GenericLock*>(lock), deleteLock_(deleteLock) {
    if (owned_) lock_->enter();
}

GenericLockGuard::~GenericLockGuard() noexcept(false) {
    if (owned_) lock_->leave();
    if (deleteLock_ && lock_ != nullptr) delete lock_;
}

}  // namespace tarv::templates::patterns

namespace tarv::templates::platform {

CriticalSection::~CriticalSection() noexcept(false) {
    // The section must not be destroyed locked; GenericLock's destructor then reports the misuse.
    if (isHeld()) section_.leave();
}

void CriticalSection::doEnter() {
    section_.enter();
}

bool CriticalSection::doTryEnter() {
    return section_.tryEnter();
}

void CriticalSection::doLeave() {
    section_.leave();
}

RecursiveMutexGuard::RecursiveMutexGuard(RecursiveMutex* mutex) : Guard<RecursiveMutex*>(mutex) {
    if (owned_) lock_->lock();
}

RecursiveMutexGuard::~RecursiveMutexGuard() noexcept {
    if (owned_) lock_->unlock();
}

}  // namespace tarv::templates::platform
