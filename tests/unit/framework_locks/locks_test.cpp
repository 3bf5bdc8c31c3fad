#include <tarv/framework/locks.h>

#include <gtest/gtest.h>

#include "other_thread.h"

#include <stdexcept>
#include <string>

namespace tarv::templates {
namespace {

using patterns::GenericLock;
using patterns::GenericLockGuard;
using platform::CriticalSection;
using platform::CriticalSectionGuard;
using platform::RecursiveMutex;
using platform::RecursiveMutexGuard;

constexpr const char* kDoubleEnter = "GenericLock object got lock but is already marked as locked";
constexpr const char* kLeaveNotHeld = "GenericLock::leave() called with lock not held";
constexpr const char* kDestroyedHeld = "GenericLock object destroyed with lock still held";

// The text of the std::logic_error the action throws ("" when it throws nothing).
template <typename Action>
std::string logicErrorOf(Action action) {
    try {
        action();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}

using tarv::testing::otherThreadCanTake;

bool otherThreadCanEnter(GenericLock& lock) {
    return otherThreadCanTake([&] { return lock.tryEnter(); }, [&] { lock.leave(); });
}

// A lock that records the underlying calls, lets its holder in again (as a critical section does) and
// reports its destruction.
class TracingLock : public GenericLock {
  public:
    TracingLock(std::string& trace, bool& destroyed) : trace_(trace), destroyed_(destroyed) {}
    ~TracingLock() noexcept(false) override { destroyed_ = true; }

  private:
    void doEnter() override { trace_ += "E"; }
    bool doTryEnter() override {
        trace_ += "T";
        return true;
    }
    void doLeave() override { trace_ += "L"; }

    std::string& trace_;
    bool& destroyed_;
};

// Catches a double enter that deadlocks, goes unreported, or leaves the section entered twice (so that
// one leave would not free it for other threads).
TEST(CriticalSection, DoubleEnterThrowsAndStaysHeldOnce) {
    CriticalSection section;
    section.enter();
    EXPECT_EQ(logicErrorOf([&] { section.enter(); }), kDoubleEnter);
    EXPECT_EQ(logicErrorOf([&] { section.tryEnter(); }), kDoubleEnter);
    EXPECT_FALSE(otherThreadCanEnter(section));
    section.leave();
    EXPECT_TRUE(otherThreadCanEnter(section));
}

// Catches a leave of a free lock that touches the underlying lock or goes unreported.
TEST(GenericLock, LeaveWhenFreeThrowsWithoutTouchingTheLock) {
    std::string trace;
    bool destroyed = false;
    TracingLock lock(trace, destroyed);
    EXPECT_EQ(logicErrorOf([&] { lock.leave(); }), kLeaveNotHeld);
    EXPECT_EQ(trace, "");
    lock.enter();
    EXPECT_EQ(logicErrorOf([&] { lock.enter(); }), kDoubleEnter);
    lock.leave();
    EXPECT_EQ(trace, "EELL");
    EXPECT_EQ(logicErrorOf([&] { lock.leave(); }), kLeaveNotHeld);
}

// Catches a held lock destroyed silently, and a critical section destroyed while still locked (the
// memory is released even though the destructor throws).
TEST(CriticalSection, DestroyingAHeldLockThrows) {
    auto* section = new CriticalSection;
    section->enter();
    EXPECT_EQ(logicErrorOf([&] { delete section; }), kDestroyedHeld);
    auto* freeSection = new CriticalSection;
    EXPECT_EQ(logicErrorOf([&] { delete freeSection; }), "");
}

// Catches a guard that keeps the lock when an exception leaves its block.
TEST(CriticalSectionGuard, ReleasesWhileAnExceptionPasses) {
    CriticalSection section;
    EXPECT_THROW(
        {
            CriticalSectionGuard guard(section);
            EXPECT_FALSE(otherThreadCanEnter(section));
            throw std::runtime_error("handler failed");
        },
        std::runtime_error);
    EXPECT_TRUE(otherThreadCanEnter(section));
    EXPECT_EQ(logicErrorOf([&] { section.leave(); }), kLeaveNotHeld);
}

// Catches a guard that does not destroy the lock given to it with deleteLock, destroys it before leaving
// it, or destroys a lock it was not given.
TEST(GenericLockGuard, DeleteLockDestroysTheLockAfterLeaving) {
    std::string trace;
    bool destroyed = false;
    { GenericLockGuard guard(new TracingLock(trace, destroyed), true); }
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(trace, "EL");

    destroyed = false;
    TracingLock kept(trace, destroyed);
    { GenericLockGuard guard(&kept, false); }
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(logicErrorOf([&] { kept.leave(); }), kLeaveNotHeld);
}

// Catches a recursive mutex that deadlocks on the second lock or is freed before the last unlock.
TEST(RecursiveMutex, TwiceLockedTwiceUnlockedIsFree) {
    RecursiveMutex mutex;
    auto otherThreadCanLock = [&] {
        return otherThreadCanTake([&] { return mutex.tryLock(); }, [&] { mutex.unlock(); });
    };
    {
        RecursiveMutexGuard outer(mutex);
        mutex.lock();
        mutex.unlock();
        EXPECT_FALSE(otherThreadCanLock());
    }
    EXPECT_TRUE(otherThreadCanLock());
}

}  // namespace
}  // namespace tarv::templates
