#include <tarv/platform/platform.h>

#include <gtest/gtest.h>

#include "other_thread.h"

namespace tarv::platform {
namespace {

using tarv::testing::otherThreadCanTake;

bool otherThreadCanEnter(CriticalSectionPrimitive& section) {
    return otherThreadCanTake([&] { return section.tryEnter(); }, [&] { section.leave(); });
}

// Catches a non-recursive section (the owner's second enter would deadlock) and a section that does not
// exclude other threads or stays taken after the owner left it as often as it entered.
TEST(CriticalSectionPrimitive, OwnerReentersOthersWaitUntilFullyLeft) {
    CriticalSectionPrimitive section;
    section.enter();
    section.enter();  // returns: the owner may enter again
    EXPECT_FALSE(otherThreadCanEnter(section));
    section.leave();
    EXPECT_FALSE(otherThreadCanEnter(section));
    section.leave();
    EXPECT_TRUE(otherThreadCanEnter(section));
    EXPECT_TRUE(section.tryEnter());
    section.leave();
}

// Catches a leave by a thread that does not hold the section releasing the owner's hold.
TEST(CriticalSectionPrimitive, LeaveByAnotherThreadChangesNothing) {
    CriticalSectionPrimitive section;
    section.enter();
    std::async(std::launch::async, [&] { section.leave(); }).get();
    EXPECT_FALSE(otherThreadCanEnter(section));
    section.leave();
}

// Catches a recursive mutex that is not recursive or that is released before the last unlock.
TEST(RecursiveMutexPrimitive, TakenTwiceReleasedTwice) {
    RecursiveMutexPrimitive mutex;
    auto otherThreadCanLock = [&] {
        return otherThreadCanTake([&] { return mutex.tryLock(); }, [&] { mutex.unlock(); });
    };
    mutex.lock();
    mutex.lock();
    mutex.unlock();
    EXPECT_FALSE(otherThreadCanLock());
    mutex.unlock();
    EXPECT_TRUE(otherThreadCanLock());
}

}  // namespace
}  // namespace tarv::platform
