#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "tarv/kit/components/trigger_timing.h"

namespace tarv::kit::trigger {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Catches a period formula that rounds instead of truncating, or loses the tick offset, at the ends of the
// range and at the default rate.
TEST(TriggerTiming, MinimumPeriodWordAtTheDocumentedRates) {
    const struct {
        double hertz;
        std::uint32_t word;
    } cases[] = {{8.0, 15624990}, {12500000.0, 1}, {kMinimumRate, 4294967287u}, {10.0, 12499991}};
    for (const auto& c : cases) EXPECT_EQ(minimumPeriodWord(c.hertz), c.word) << c.hertz;
}

// Catches a read-back that returns the cached value instead of the hardware's round trip.
TEST(TriggerTiming, RoundTripKeepsTheLastBitsOfTheTickPeriod) {
    EXPECT_EQ(roundTripRate(8.0), 8.000000000000002);
    EXPECT_EQ(roundTripRate(kMinimumRate), 0.029103830456733697);
}

// Catches a generator start failing at the minimum rate: the round trip leaves the accepted range, the
// re-applied rate must not.
TEST(TriggerTiming, ReappliedRateStaysInsideTheAcceptedRange) {
    ASSERT_FALSE(rateAccepted(roundTripRate(kMinimumRate)));
    for (const double hertz : {kMinimumRate, 0.03, 8.0, 1234.5678, 12500000.0}) {
        EXPECT_TRUE(rateAccepted(reapplyRate(hertz))) << hertz;
        EXPECT_EQ(minimumPeriodWord(reapplyRate(hertz)), minimumPeriodWord(hertz)) << hertz;
    }
}

// Catches bounds that let NaN, infinities or the values just outside through.
TEST(TriggerTiming, RateAndDebounceBounds) {
    for (const double hertz : {0.029, 12500000.5, kNaN, kInf, -kInf, 0.0})
        EXPECT_FALSE(rateAccepted(hertz)) << hertz;
    EXPECT_TRUE(rateAccepted(kMinimumRate));
    EXPECT_TRUE(rateAccepted(kMaximumRate));
    for (const double micros : {0.047, 1.513, kNaN, kInf}) EXPECT_FALSE(debounceAccepted(micros)) << micros;
    EXPECT_TRUE(debounceAccepted(0.048));
    EXPECT_TRUE(debounceAccepted(1.512));
}

// Catches a debounce conversion in the wrong unit or without its half-step rounding.
TEST(TriggerTiming, DebounceWordsAndReadBack) {
    const struct {
        double micros;
        std::uint32_t word;
    } cases[] = {{0.048, 2}, {0.06, 3}, {1.0, 42}, {1.5, 63}, {1.512, 63}};
    for (const auto& c : cases) EXPECT_EQ(debounceWord(c.micros), c.word) << c.micros;
    EXPECT_EQ(debounceMicros(42), 1.008);
}

// Catches a width conversion that rounds on both generators, or a delay that truncates.
TEST(TriggerTiming, PulseTicksRoundOrTruncate) {
    EXPECT_EQ(pulseTicks(1.5, true), 188u);
    EXPECT_EQ(pulseTicks(1.5, false), 187u);
    EXPECT_EQ(ticksToMicros(188), 1.504);
    EXPECT_EQ(ticksToMicros(187), 1.496);
    EXPECT_EQ(pulseTicks(34000000.0, true), 4250000000u);  // the longest delay fits
}

// Catches a truncating width that loses a tick on a time of the 8 ns grid (32.48 x 125 is 4059.99.. as a
// double) and a mend that rounds times between grid points instead of truncating them.
TEST(TriggerTiming, TruncatedTicksKeepTimesOnTheGrid) {
    const struct {
        double micros;
        std::uint32_t ticks;
    } cases[] = {{32.48, 4060},
                 {32.472, 4059},
                 {32.4799, 4059},
                 {32.487999, 4060},
                 {0.008, 1},
                 {0.0079999, 0},
                 {0.0, 0},
                 {4000.0, 500000},
                 {2345.672, 293209},
                 {2345.671, 293208},
                 {34359738.36, 0xFFFFFFFFu},
                 {34359738.352, 0xFFFFFFFEu},
                 {34359738.35999, 0xFFFFFFFEu}};
    for (const auto& c : cases) EXPECT_EQ(pulseTicks(c.micros, false), c.ticks) << c.micros;

    // Every count of the first 200,000, given as its read-back and as the decimal a user types; half a tick
    // and one nanosecond off the grid truncate.
    int lost = 0;
    for (std::uint32_t k = 1; k <= 200000; ++k) {
        const double grid = ticksToMicros(k);
        char typed[32];
        std::snprintf(typed, sizeof typed, "%u.%03u", k / 125, (k % 125) * 8);
        const double parsed = std::strtod(typed, nullptr);
        lost += pulseTicks(grid, false) != k || pulseTicks(parsed, false) != k ? 1 : 0;
        lost += pulseTicks(grid + 0.004, false) != k || pulseTicks(grid - 0.001, false) != k - 1 ? 1 : 0;
    }
    EXPECT_EQ(lost, 0);
    // The same at the top of the register's range, where a double's ulp is largest.
    for (std::uint32_t k = 0xFFFFFFFFu - 20000; k != 0; ++k) {
        if (pulseTicks(ticksToMicros(k), false) != k) ++lost;
    }
    EXPECT_EQ(lost, 0);
}

// Catches a tick count above 32 bits reaching the register truncated: the computed count decides, so the
// rounding generator refuses half a tick earlier than the truncating one.
TEST(TriggerTiming, PulseTicksAboveThirtyTwoBitsAreRefused) {
    const double lastTick = 4294967295.0 / 125.0;  // 34359738.36 µs
    EXPECT_EQ(pulseTicks(lastTick, true), 0xFFFFFFFFu);
    EXPECT_EQ(pulseTicks(lastTick, false), 0xFFFFFFFFu);
    EXPECT_EQ(pulseTicks(4294967295.5 / 125.0, true), std::nullopt);
    EXPECT_EQ(pulseTicks(4294967295.5 / 125.0, false), 0xFFFFFFFFu);
    EXPECT_EQ(pulseTicks(4294967296.0 / 125.0, false), std::nullopt);
    for (const double bad : {68000000.0, kInf, kNaN, -1.0}) {
        EXPECT_EQ(pulseTicks(bad, true), std::nullopt) << bad;
        EXPECT_EQ(pulseTicks(bad, false), std::nullopt) << bad;
    }
}

// Catches undefined float-to-integer conversions: out-of-range doubles saturate.
TEST(TriggerTiming, SaturatingConversion) {
    EXPECT_EQ(saturatingUInt64(kNaN), 0u);
    EXPECT_EQ(saturatingUInt64(-5.5), 0u);
    EXPECT_EQ(saturatingUInt64(2.9), 2u);
    EXPECT_EQ(saturatingUInt64(1e30), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(saturatingUInt64(kInf), std::numeric_limits<std::uint64_t>::max());
}

// Catches a fit check that compares against the plain period or lets a NaN quotient decide.
TEST(TriggerTiming, PulseFormPeriodAndDemand) {
    EXPECT_EQ(pulseFormPeriodMicros(8.0), 124999.99999999997);
    EXPECT_EQ(pulseFormPeriodMicros(10.0), 100000.0);
    EXPECT_EQ(pulseDemandMicros(2.0, 10.0, 199999.0), 99999.5);
    EXPECT_EQ(pulseDemandMicros(1.0, 300.0, 200.0, 250.0), 300.0);
    EXPECT_EQ(pulseDemandMicros(0.0, 0.0, 0.0), 0.0);  // 0/0 is NaN and never counts
}

// Catches an input frequency from the wrong tick length; a zero period reads as infinity, as documented.
TEST(TriggerTiming, MeasuredFrequency) {
    EXPECT_EQ(periodFrequency(125000), 1000.0);
    EXPECT_EQ(periodFrequency(0), kInf);
}

}  // namespace
}  // namespace tarv::kit::trigger
