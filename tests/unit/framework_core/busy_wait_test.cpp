#include "tarv/framework/busy_wait.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>

using tarv::framework::busyWait;
using tarv::framework::busyWaitSleepMs;
using tarv::framework::busyWaitTicks;
using tarv::framework::WaitDuration;

// Catches the wrong truncation order (microseconds must be truncated before the scaling) and overflow.
TEST(BusyWait, CounterTargetFollowsTheIntegerArithmetic) {
    struct Case {
        std::int64_t frequency;
        WaitDuration duration;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {1000000, {0, 999}, 0},           // 999 ns truncate to 0 microseconds
        {10000000, {2, 1500}, 20000010},  // 1 microsecond at 10 MHz is 10 ticks
        {3000000, {0, 999999}, 2997},     // 999 microseconds at 3 MHz
        {3, {0, 999999}, 0},              // the product is divided after the multiplication
        {1000000000, {1, 250000000}, 1250000000},
        {std::numeric_limits<std::int64_t>::max(), {2, 0}, std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(busyWaitTicks(c.frequency, c.duration), c.ticks)
            << c.frequency << " " << c.duration.seconds;
    }
}

// Catches the sleep fallback rounding the nanoseconds up or dropping the seconds.
TEST(BusyWait, SleepFallbackIsWholeMilliseconds) {
    EXPECT_EQ(busyWaitSleepMs({0, 999}), 0u);
    EXPECT_EQ(busyWaitSleepMs({1, 2500000}), 1002u);
    EXPECT_EQ(busyWaitSleepMs({-1, 0}), 0u);
}

// Catches a wait that returns before its time.
TEST(BusyWait, WaitsAtLeastTheGivenTime) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(busyWait({0, 3000000}), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3));
}
