// Lock and scoped-guard classes of the framework: the non-recursive per-object lock of the applet objects
// (CriticalSection, held by CriticalSectionGuard) and the recursive mutex of the settings store
// (RecursiveMutex, held by RecursiveMutexGuard).
//
// Misuse is reported with std::logic_error and fixed texts: entering a lock the same thread already holds,
// leaving a lock that is not held, destroying a lock that is held. Destructors that report misuse are
// declared noexcept(false).
#pragma once

#include <tarv/platform/platform.h>

namespace tarv::templates::patterns {

// A lock with a held flag. The flag is read and written only by the thread that holds the lock.
class GenericLock {
  public:
    GenericLock() = default;
    // Throws when the lock is still held.
    virtual ~GenericLock() noexcept(false);
    GenericLock(const GenericLock&) = delete;
    GenericLock& operator=(const GenericLock&) = delete;

    // Takes the lock (blocks while another thread holds it); throws when this thread holds it already,
    // leaving it held once.
    void enter();
    // Takes the lock when no other thread holds it; false otherwise. Throws as enter does.
    bool tryEnter();
    // Releases the lock; throws when it is not held (the underlying lock is not touched).
    void leave();

  protected:
    bool isHeld() const noexcept { return held_; }

  private:
    virtual void doEnter() = 0;
    virtual bool doTryEnter() = 0;
    virtual void doLeave() = 0;

    // Undoes the underlying enter that let the holder in again, then reports the double enter.
    [[noreturn]] void refuseSecondEnter();

    bool held_ = false;
};

// Base of the scoped guards: the guarded lock and whether this guard owns it. Does nothing to the lock.
template <typename T>
class Guard;

template <typename T>
class Guard<T*> {
  public:
    explicit Guard(T* lock) noexcept : lock_(lock), owned_(lock != nullptr) {}
    virtual ~Guard() noexcept(false) {}
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

  protected:
    T* lock_;
    bool owned_;
};

// Enters the lock on construction and leaves it on destruction; when deleteLock is set, the destructor
// also destroys the lock (after leaving it).
class GenericLockGuard : public Guard<GenericLock*> {
  public:
    GenericLockGuard(GenericLock* lock, bool deleteLock);
    ~GenericLockGuard() noexcept(false) override;

  private:
    bool deleteLock_;
};

}  // namespace tarv::templates::patterns

namespace tarv::templates::platform {

// The per-object lock: one thread at a time holds it, a second thread blocks until the first leaves.
class CriticalSection : public patterns::GenericLock {
  public:
    CriticalSection() = default;
    // Throws (through GenericLock) when destroyed while held; the section itself is released first so
    // that it is never destroyed locked.
    ~CriticalSection() noexcept(false) override;

  private:
    void doEnter() override;
    bool doTryEnter() override;
    void doLeave() override;

    tarv::platform::CriticalSectionPrimitive section_;
};

// A mutex that the thread holding it may take again; it must be released as often. No misuse detection.
class RecursiveMutex {
  public:
    RecursiveMutex() = default;
    virtual ~RecursiveMutex() = default;
    RecursiveMutex(const RecursiveMutex&) = delete;
    RecursiveMutex& operator=(const RecursiveMutex&) = delete;

    void lock() { mutex_.lock(); }
    bool tryLock() { return mutex_.tryLock(); }
    void unlock() { mutex_.unlock(); }

  private:
    tarv::platform::RecursiveMutexPrimitive mutex_;
};

// Holds a RecursiveMutex for its scope.
class RecursiveMutexGuard : public patterns::Guard<RecursiveMutex*> {
  public:
    explicit RecursiveMutexGuard(RecursiveMutex* mutex);
    explicit RecursiveMutexGuard(RecursiveMutex& mutex) : RecursiveMutexGuard(&mutex) {}
    ~RecursiveMutexGuard() noexcept override;
};

// Holds a CriticalSection for its scope (never deletes it).
class CriticalSectionGuard : public patterns::GenericLockGuard {
  public:
    explicit CriticalSectionGuard(CriticalSection* section) : GenericLockGuard(section, false) {}
    explicit CriticalSectionGuard(CriticalSection& section) : GenericLockGuard(&section, false) {}
};

}  // namespace tarv::templates::platform
