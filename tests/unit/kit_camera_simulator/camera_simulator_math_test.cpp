#include "tarv/kit/components/camera_simulator_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "simulator_fixture.h"
#include "tarv/abi/errors.h"

namespace {

using namespace tarv::kit;
using namespace tarv::kit::camsim;
using tarv::test::codeOf;
using tarv::test::SimulatorCase;

class CameraSimulatorMath : public ::testing::TestWithParam<SimulatorCase> {
  protected:
    const CameraSimulatorConfig& config() const { return GetParam().config; }
    double ppc() const { return static_cast<double>(config().pixelsPerClock); }
    State state(std::int32_t mode, std::uint32_t width = 1024, std::uint32_t height = 1024,
                std::uint32_t lineGap = 0, std::uint32_t frameGap = 0) const {
        return State{width, lineGap, frameGap, height, mode, config().rateLimit};
    }
};

// Catches a slot count rounded the wrong way, a divisor of the wrong operands, or a conversion order that
// moves a documented value by one.
TEST_P(CameraSimulatorMath, PixelFrequencyGivesTheDocumentedSlotsAndDivisor) {
    for (const auto& row : GetParam().pixelFrequencies) {
        SCOPED_TRACE(row.megahertz);
        const std::uint32_t slots = activeSlotsFor(row.megahertz, config());
        EXPECT_EQ(slots, row.slots);
        EXPECT_EQ(repeatDivisorFor(slots), row.divisor);
    }
    // All slots active read back as the applet's reported maximum, which the node maximum also uses.
    EXPECT_EQ(pixelFrequencyOf(kSlotCount, config()), config().reportedPixelFrequency);
}

// Catches a read-back that is not the nearest step: every accepted frequency reads back within half a
// step (pixels per clock / 16 MHz) of the request.
TEST_P(CameraSimulatorMath, PixelFrequencyReadsBackWithinHalfAStep) {
    const double step = ppc() / 16.0;
    for (double f = ppc() / 32.0; f <= kMaxPixelFrequency; f += 7.37) {
        const double back = pixelFrequencyOf(activeSlotsFor(f, config()), config());
        EXPECT_LE(std::fabs(back - f), step / 2 + 1e-9) << f;
    }
}

// Catches a division by zero slots (accepted values below half a slot), NaN slipping through the range
// comparisons, and bounds that are off by one.
TEST_P(CameraSimulatorMath, PixelFrequencyRefusals) {
    const double halfSlot = ppc() / 32.0;
    EXPECT_EQ(activeSlotsFor(halfSlot, config()), 1u);
    for (double bad : {0.0, 0.96 * halfSlot, -0.1, 4000.5, std::nan(""),
                       std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(codeOf([&] { activeSlotsFor(bad, config()); }), FG_ERR_VALUE_OUT_OF_RANGE) << bad;
    }
    // The upper end is accepted; its divisor is 0 as the hardware expects.
    EXPECT_EQ(repeatDivisorFor(activeSlotsFor(4000.0, config())), 0u);
}

// Catches rounding that keeps a non-multiple, rounds a multiple up, or wraps near 2^32.
TEST_P(CameraSimulatorMath, GeometryRoundsUpToWholeClocks) {
    const std::uint32_t clock = config().pixelsPerClock;
    EXPECT_EQ(roundUpToClock(0, clock), 0u);
    EXPECT_EQ(roundUpToClock(1, clock), clock);
    EXPECT_EQ(roundUpToClock(clock, clock), clock);
    EXPECT_EQ(roundUpToClock(1200 - clock + 1, clock), 1200u);  // 1200 is a multiple of 4, 8, 12, 16 and 20
    EXPECT_EQ(roundUpToClock(1201, clock), 1200u + clock);
    EXPECT_GE(roundUpToClock(0xFFFFFFFFu, clock), 0x100000000ull);
}

// Catches gaps counted in the wrong modes: the line gap only in pixel-frequency mode, the frame gap in
// every mode but frame rate.
TEST_P(CameraSimulatorMath, GapsInUseFollowTheMode) {
    for (std::int32_t mode : {0, 1, 2}) {
        const State s = state(mode, 1024, 1024, 16, 5);
        EXPECT_EQ(s.lineGapInUse(), mode == 0 ? 16u : 0u);
        EXPECT_EQ(s.frameGapInUse(), mode == 2 ? 0u : 5u);
    }
}

// Catches 32-bit wrap-around of the products of geometry: (W + LG) x (H + FG) and H x S exceed 32 bits.
TEST_P(CameraSimulatorMath, RateProductsDoNotWrap) {
    const State big = state(0, 65528, 65535, 8, 1);
    const double pixels = 65536.0 * 65536.0;
    EXPECT_DOUBLE_EQ(frameRateFromPixelFrequency(1000.0, big), 1e9 / pixels);
    const State tall = state(2, 1024, 65536);
    EXPECT_DOUBLE_EQ(frameRateOfSequence(0xFFFFFFFFu, tall), 1.0 / (65536.0 * 4294967295.0 * 8e-9));
    EXPECT_GT(frameRateMaximum(state(0, 65536, 65536), config()), 0.0);
    EXPECT_LT(frameRateMaximum(state(0, 65536, 65536), config()), config().rateLimit / 4294967296.0 * 1.001);
}

// Catches maxima that ignore the mode: gaps are fixed at 0 where the mode has no room for them, and a
// rate bound only narrows the geometric maximum.
TEST_P(CameraSimulatorMath, MaximaByMode) {
    // Mode 0: geometry only.
    EXPECT_EQ(widthMaximum(state(0, 1024, 1024, 16), 0.0, config()), 65536 - 16);
    EXPECT_EQ(lineGapMaximum(state(0, 65536), 0.0, config()), 0);
    EXPECT_EQ(frameGapMaximum(state(0, 1024, 1024)), 64512);
    EXPECT_EQ(heightMaximum(state(0, 1024, 1024, 0, 24), 0.0, config()), 65536 - 24);
    // The frame gap is in use in mode 1 (65536 - H), not in mode 2; mode 2 has no line gap room either.
    EXPECT_EQ(frameGapMaximum(state(1)), 64512);
    EXPECT_EQ(frameGapMaximum(state(2)), 0);
    EXPECT_EQ(lineGapMaximum(state(2), 10.0, config()), 0);
    // A line rate close to the limit leaves only the current width: R / rate - gap - clock.
    const State fast = state(1, 1024);
    const double rate = config().rateLimit / (1024.0 + 2 * ppc());
    EXPECT_EQ(widthMaximum(fast, rate, config()), 1024 + static_cast<std::int64_t>(ppc()));
    EXPECT_EQ(lineGapMaximum(fast, rate, config()), static_cast<std::int64_t>(ppc()));
    // A slow line rate leaves the geometric maximum.
    EXPECT_EQ(widthMaximum(fast, 1.0, config()), 65536);
}

// Catches a negative or NaN bound (a sequence length of 0 reads as an infinite rate) replacing the
// maximum, or a huge bound overflowing its conversion.
TEST_P(CameraSimulatorMath, UnusableBoundsAreIgnored) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(widthMaximum(state(1), inf, config()), 65536);
    EXPECT_EQ(widthMaximum(state(2), std::nan(""), config()), 65536);
    EXPECT_EQ(lineGapMaximum(state(1), inf, config()), 65536 - 1024);
    EXPECT_EQ(heightMaximum(state(2), 0.0, config()), 65536);
    EXPECT_EQ(widthMaximum(state(1), 1e-300, config()), 65536);
}

// Catches saturating conversions that wrap or rely on undefined behaviour at the ends of the range.
TEST(CameraSimulatorConversions, SaturateInDouble) {
    EXPECT_EQ(truncateToUint32(std::nan("")), 0u);
    EXPECT_EQ(truncateToUint32(-1.5), 0u);
    EXPECT_EQ(truncateToUint32(4294967295.9), 4294967295u);
    EXPECT_EQ(truncateToUint32(1e300), 4294967295u);
    EXPECT_EQ(truncateToUint32(12207.53125), 12207u);
    EXPECT_EQ(truncateToInt64(-0.9), 0);
    EXPECT_EQ(truncateToInt64(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(truncateToInt64(-1e300), std::numeric_limits<std::int64_t>::min());
}

// Catches any change of evaluation order in Brelmont's documented timing values; readers compare them
// exactly.
TEST(CameraSimulatorBrelmontValues, DocumentedDoublesAreExact) {
    const CameraSimulatorConfig& c = *tarv::brelmont::constants().simulator;
    const State start{1024, 0, 0, 1024, 2, c.rateLimit};
    EXPECT_EQ(lineRateOfWidth(start, c), 976562.4999999999);
    EXPECT_EQ(frameRateOfSequence(12207, start), 10.000025600065536);
    EXPECT_EQ(sequenceLengthForLineRate(10240.0), 12207u);
    EXPECT_EQ(rateOfSequence(12207), 10240.026214467109);
    EXPECT_EQ(lineRateMaximum(start, c), 968992.2480620154);
    EXPECT_EQ(sequenceLengthForFrameRate(10.0, 1024), 12207u);
    EXPECT_EQ(sequenceLengthForFrameRate(10.0, 512), 24414u);
    const State mode0{1024, 0, 0, 1024, 0, c.rateLimit};
    const double frameRate = frameRateFromPixelFrequency(pixelFrequencyOf(80, c), mode0);
    EXPECT_EQ(frameRate, 38.14697265625);
    EXPECT_EQ(sequenceLengthForFrameRate(frameRate, 1024), 3200u);
    EXPECT_EQ(pixelFrequencyOf(81, c), 40.5);
    // After the start-up defaults (mode 2, S 12207) the geometry leaves the full range to width and height.
    const double modeRate = frameRateOfSequence(12207, start);
    EXPECT_EQ(widthMaximum(start, modeRate, c), 65536);
    EXPECT_EQ(heightMaximum(start, modeRate, c), 65536);
    EXPECT_EQ(lineGapMaximum(start, modeRate, c), 0);
    EXPECT_EQ(frameGapMaximum(start), 0);
}

// The same for the two-camera applets' preset (12 pixels per clock, 1.5e9 pixels per second, read as 1500
// MHz outside pixel-frequency mode): the start-up geometry is the width 1024 raised to 1032, the smallest
// accepted frequency 0.375 MHz.
TEST(CameraSimulatorTwoCameraValues, DocumentedDoublesAreExact) {
    const CameraSimulatorConfig& c = tarv::test::twoCameraConfig();
    EXPECT_EQ(roundUpToClock(1024, c.pixelsPerClock), 1032u);
    const State start{1032, 0, 0, 1024, 2, c.rateLimit};
    EXPECT_EQ(lineRateOfWidth(start, c), 1453488.3720930233);
    EXPECT_EQ(frameRateOfSequence(12207, start), 10.000025600065536);
    EXPECT_EQ(lineRateMaximum(start, c), 1436781.6091954024);
    EXPECT_EQ(pixelFrequencyOf(53, c), 39.75);
    EXPECT_EQ(pixelFrequencyOf(2000, c), 1500.0);
    EXPECT_EQ(c.reportedPixelFrequency, 1500.0);
    EXPECT_EQ(activeSlotsFor(40.5, c), 54u);
    EXPECT_EQ(pixelFrequencyOf(54, c), 40.5);
    EXPECT_EQ(activeSlotsFor(0.375, c), 1u);
    EXPECT_EQ(codeOf([&] { activeSlotsFor(0.3749, c); }), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(roundUpToClock(1000, c.pixelsPerClock), 1008u);
    EXPECT_EQ(roundUpToClock(5, c.pixelsPerClock), 12u);
}

// The same for Elvanor (4 pixels per clock; R and the reported frequency the largest doubles below 5e8 and
// 500): the line-rate mode at 10240 Hz, its bounds, and the products of the largest geometry, which wrap
// to 0 in 32 bits (an infinite bound in place of 0.116 Hz).
TEST(CameraSimulatorElvanorValues, DocumentedDoublesAreExact) {
    const CameraSimulatorConfig& c = tarv::elvanor::constants().simulator;
    EXPECT_EQ(pixelFrequencyOf(kSlotCount, c), 499.99999999999994);
    EXPECT_EQ(pixelFrequencyOf(160, c), 40.0);
    EXPECT_EQ(pixelFrequencyOf(400, c), 100.0);
    EXPECT_EQ(codeOf([&] { activeSlotsFor(0.1, c); }), FG_ERR_VALUE_OUT_OF_RANGE);
    const State start{1024, 0, 0, 1024, 1, c.rateLimit};
    const double lineRate = rateOfSequence(12207);
    EXPECT_EQ(lineRate, 10240.026214467109);
    EXPECT_EQ(frameRateFromLineRate(lineRate, start), 10.000025600065536);
    EXPECT_EQ(widthMaximum(start, lineRate, c), 48823);
    EXPECT_EQ(lineGapMaximum(start, lineRate, c), 47799);
    EXPECT_EQ(heightMaximum(start, lineRate, c), 65536);
    EXPECT_EQ(frameGapMaximum(start), 64512);
    EXPECT_EQ(lineRateMaximum(start, c), 486381.32295719837);
    EXPECT_EQ(sequenceLengthForLineRate(486381.32295719837), 257u);
    EXPECT_EQ(sequenceLengthForLineRate(0.1), 1250000000u);
    EXPECT_EQ(frameRateMaximum(start, c), 474.98176070038903);
    const State largest{65532, 4, 0, 65536, 0, c.rateLimit};
    EXPECT_EQ(frameRateMaximum(largest, c), 0.1164153218269348);
    EXPECT_EQ(frameRateFromPixelFrequency(40.0, largest), 40e6 / 4294967296.0);
}

// The same for the preset of 20 pixels per clock (2.5e9 pixels per second, read as 2500 MHz outside
// pixel-frequency mode): the start-up width 1024 raised to 1040, the pixel frequency 40 MHz as 32 slots,
// the line-rate mode at 10240 Hz, and the smallest accepted frequency 0.625 MHz.
TEST(CameraSimulatorTwentyPixelValues, DocumentedDoublesAreExact) {
    const CameraSimulatorConfig& c = kTwentyPixelsPerClockSimulator;
    EXPECT_EQ(roundUpToClock(1024, c.pixelsPerClock), 1040u);
    EXPECT_EQ(roundUpToClock(1001, c.pixelsPerClock), 1020u);
    const State start{1040, 0, 0, 1024, 2, c.rateLimit};
    EXPECT_EQ(lineRateOfWidth(start, c), 2403846.153846154);
    EXPECT_EQ(frameRateOfSequence(12207, start), 10.000025600065536);
    EXPECT_EQ(pixelFrequencyOf(kSlotCount, c), 2500.0);
    EXPECT_EQ(c.reportedPixelFrequency, 2500.0);
    EXPECT_EQ(activeSlotsFor(40.0, c), 32u);
    EXPECT_EQ(repeatDivisorFor(32), 62u);
    EXPECT_EQ(pixelFrequencyOf(32, c), 40.0);
    const State mode0{1040, 0, 0, 1024, 0, c.rateLimit};
    EXPECT_EQ(frameRateFromPixelFrequency(40.0, mode0), 37.56009615384615);
    EXPECT_EQ(rateOfSequence(sequenceLengthForLineRate(10240.0)), 10240.026214467109);
    EXPECT_EQ(activeSlotsFor(4000.0, c), 3200u);
    EXPECT_EQ(repeatDivisorFor(3200), 0u);
    EXPECT_EQ(pixelFrequencyOf(3200, c), 3999.9999999999995);  // N x 20 / 2000 / 8e-9 / 1e6, in that order
    EXPECT_EQ(activeSlotsFor(0.625, c), 1u);
    EXPECT_EQ(codeOf([&] { activeSlotsFor(0.6249, c); }), FG_ERR_VALUE_OUT_OF_RANGE);
}

INSTANTIATE_TEST_SUITE_P(Applets, CameraSimulatorMath, ::testing::ValuesIn(tarv::test::simulatorCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
