#include <tarv/platform/platform.h>

#include <gtest/gtest.h>

#include <regex>

namespace tarv::platform {
namespace {

// Catches counters that do not advance with real time or a frequency that does not match the counter.
// The Windows tick count moves in steps of up to 16 ms, so it is held to the sleep less one step.
TEST(Time, CountersAdvanceWithSleep) {
    constexpr std::uint32_t kTickStepMs = 16;
    std::uint32_t ticks = tickCountMs();
    std::int64_t counter = performanceCounter();
    sleepMs(30);
    std::uint32_t elapsedMs = tickCountMs() - ticks;  // wraps like the target's tick count
    double elapsedSeconds = static_cast<double>(performanceCounter() - counter) / performanceFrequency();
    EXPECT_GE(elapsedMs, 30u - kTickStepMs);
    EXPECT_LT(elapsedMs, 5000u);
    EXPECT_GE(elapsedSeconds, 0.029);
    EXPECT_LT(elapsedSeconds, 5.0);
}

// Catches a layout that differs from asctime's (day padding, two-digit fields, trailing newline).
TEST(Time, AsctimeLayout) {
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 14;
    time.tm_wday = 1;
    time.tm_hour = 5;
    time.tm_min = 4;
    time.tm_sec = 28;
    EXPECT_EQ(asctimeText(time), "Mon Dec 14 05:04:28 2026\n");
    time.tm_mday = 3;
    time.tm_year = 12345 - 1900;
    EXPECT_EQ(asctimeText(time), "Mon Dec  3 05:04:28 12345\n");
    EXPECT_TRUE(std::regex_match(
        localTimeText(),
        std::regex("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 123][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] "
                   "[0-9]{4}\n")));
}

}  // namespace
}  // namespace tarv::platform
