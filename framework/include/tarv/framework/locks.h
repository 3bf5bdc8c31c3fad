// Lock and scoped-guard classes of the framework: the non-recursive per-object lock of the applet objects
// (CriticalSection, held by CriticalSectionGuard) and the recursive mutex of the settings store
// (RecursiveMutex, held by RecursiveMutexGuard).
//
// Misuse is reported with std::logic_error and fixed texts: entering a lock the same thread already holds,
// leaving a lock that is not held, destroying a lock that is held. Destructors that report misuse are
// declared noexcept(false).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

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
    // The held-flag half of enter() and leave(), for a final lock class that takes and releases its
    // underlying lock itself, without a virtual call: afterEnter() after taking it (throws as enter does),
    // beforeLeave() before releasing it (throws as leave does; then the underlying lock is not touched).
    void afterEnter() {
        if (held_) refuseSecondEnter();
        held_ = true;
    }
    void beforeLeave() {
        if (!held_) refuseLeave();
        held_ = false;
    }

  private:
    virtual void doEnter() = 0;
    virtual bool doTryEnter() = 0;
    virtual void doLeave() = 0;

    // Undoes the underlying enter that let the holder in again, then reports the double enter.
    [[noreturn]] void refuseSecondEnter();
    [[noreturn]] static void refuseLeave();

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
    ~GenericLockGuard() noexcept(false) override {
        if (owned_) lock_->leave();
        if (deleteLock_ && lock_ != nullptr) delete lock_;
    }

  protected:
    // For the guard of a final lock class that enters and leaves the lock itself: keeps the lock, owns it
    // only once the derived guard has entered it, never deletes it.
    struct EnteredByDerived {};
    GenericLockGuard(GenericLock* lock, EnteredByDerived) noexcept
        : Guard<GenericLock*>(lock), deleteLock_(false) {
        owned_ = false;
    }

  private:
    bool deleteLock_;
};

}  // namespace tarv::templates::patterns

namespace tarv::templates::platform {

// The word under the per-object lock: one compare-exchange takes a free lock, one store releases a lock
// no other thread asked for. A thread that finds the lock taken marks the word contended and parks; the
// holder that releases a contended word passes the lock straight to a parked thread (the word stays
// taken), so threads that keep taking the lock cannot starve one that waits. A waiter's mark that lands
// between the holder's look at the word and its releasing store is overwritten and that release wakes
// nobody: a parked thread therefore looks at the word again at least every kParkTimeout.
class LockWord {
  public:
    static constexpr std::chrono::milliseconds kParkTimeout{1};

    bool tryTake() {
        std::uint32_t free = kFree;
        return word_.compare_exchange_strong(free, kTaken, std::memory_order_acquire,
                                             std::memory_order_relaxed);
    }
    void take() {
        if (!tryTake()) takeContended();
    }
    void release() {
        if (word_.load(std::memory_order_relaxed) == kTaken) {
            word_.store(kFree, std::memory_order_release);
            return;
        }
        releaseContended();
    }

  private:
    static constexpr std::uint32_t kFree = 0;
    static constexpr std::uint32_t kTaken = 1;
    static constexpr std::uint32_t kContended = 2;  // taken, and threads may be parked

    void takeContended();
    void releaseContended();

    std::atomic<std::uint32_t> word_{kFree};
    std::mutex parking_;
    std::condition_variable parked_;
    int parkedThreads_ = 0;  // under parking_
    bool passedOn_ = false;  // under parking_: a holder left the lock taken for a parked thread
};

// The per-object lock: one thread at a time holds it, a second thread blocks until the first leaves.
// Every parameter access takes it, so enter() and leave() here are GenericLock's with the underlying
// calls made inline instead of through the virtual operations (which a GenericLock reference still
// reaches). Underneath is a lock word with its owner and depth: like the target's critical section,
// the owner may take it again (GenericLock's held flag turns that into the reported misuse), and a
// thread that does not hold it releases nothing.
class alignas(64) CriticalSection final : public patterns::GenericLock {
  public:
    CriticalSection() = default;
    // Throws (through GenericLock) when destroyed while held; the levels the destroying thread holds
    // are released first.
    ~CriticalSection() noexcept(false) override;

    void enter() {
        take();
        afterEnter();
    }
    void leave() {
        beforeLeave();
        release();
    }

  private:
    friend class CriticalSectionGuard;

    // leave() for the guard, which entered the section on this thread: the owner needs no check.
    void leaveEntered() {
        beforeLeave();
        if (--depth_ > 0) return;
        owner_.store(std::thread::id{}, std::memory_order_relaxed);
        word_.release();
    }

    void doEnter() override { take(); }
    bool doTryEnter() override;
    void doLeave() override { release(); }

    // The word first: a free lock is taken by one compare-exchange; only a taken one can be the
    // caller's own.
    void take() {
        const std::thread::id self = std::this_thread::get_id();
        if (!word_.tryTake()) {
            if (owner_.load(std::memory_order_relaxed) == self) {
                ++depth_;
                return;
            }
            word_.take();
        }
        owner_.store(self, std::memory_order_relaxed);
        depth_ = 1;
    }
    void release() {
        if (owner_.load(std::memory_order_relaxed) != std::this_thread::get_id()) return;
        if (--depth_ > 0) return;
        owner_.store(std::thread::id{}, std::memory_order_relaxed);
        word_.release();
    }

    // Written only by the holder; another thread reads it only to learn that it is not the holder.
    std::atomic<std::thread::id> owner_{};
    int depth_ = 0;  // touched only by the holder
    LockWord word_;  // its word in the same cache line as the held flag, the owner and the depth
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

// Holds a CriticalSection for its scope (never deletes it); enters and leaves it without a virtual call.
class CriticalSectionGuard : public patterns::GenericLockGuard {
  public:
    explicit CriticalSectionGuard(CriticalSection* section) : GenericLockGuard(section, EnteredByDerived{}) {
        if (section == nullptr) return;
        section->enter();
        owned_ = true;
    }
    explicit CriticalSectionGuard(CriticalSection& section) : CriticalSectionGuard(&section) {}
    ~CriticalSectionGuard() noexcept(false) override {
        if (!owned_) return;
        owned_ = false;  // the base's destructor then leaves nothing
        static_cast<CriticalSection*>(lock_)->leaveEntered();
    }
};

}  // namespace tarv::templates::platform
