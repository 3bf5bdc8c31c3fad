// The camera simulator of the single-camera area-scan applets that draw 12 pixels per 8 ns clock (1.5e9
// pixels per second, read as 1500 MHz outside pixel-frequency mode), end to end on port 0 of the library of
// TARV_APPLET_PATH after its start-up (the defaults' 1024 x 1024 in frame-rate mode at 10 Hz).
//
// Include this header in one source file of a test program and instantiate the suite there:
//   INSTANTIATE_TEST_SUITE_P(Port, TwelvePixelSimulator, testing::Values(0));
#pragma once

#include <cstdint>
#include <limits>

#include "tarv/test_support/single_camera_image_path.h"

namespace tarv::test_support::single_camera_image_path {

using TwelvePixelSimulator = SimulatorTest;

constexpr double kTwelvePixelReported = 1500.0;

// Catches start values of another clock width: frame-rate mode at 1032 pixels (the defaults' 1024 rounded
// up to whole clocks of 12, the line gap with it) and 12207 clocks per line, rates in use other than those
// of that geometry, and a pixel-frequency reading or node maximum other than 1500.
TEST_P(TwelvePixelSimulator, StartUpState) {
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 2);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1032);
    const struct {
        const char* rest;
        std::uint32_t value;
    } registers[] = {{"Size_ImageWidth", 86},
                     {"LineGap_Number", 86},
                     {"Size_ImageHeight", 1024},
                     {"FrameGap_Number", 1024},
                     {"PixelFrequency_SequenceLength_ImageWidth", 12207}};
    for (const auto& r : registers) EXPECT_EQ(reg(sim(r.rest)), r.value) << r.rest;
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 1453488.3720930233);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kTwelvePixelReported);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kTwelvePixelReported);
}

// Catches active slots for another clock width (x * 4 / 3 rounded, each worth 0.75 MHz), a divisor that
// divides by no slot, a frequency without an active slot (below 0.375 MHz) or not a number reaching the
// board, and a reading outside pixel-frequency mode other than 1500.
TEST_P(TwelvePixelSimulator, PixelFrequencyInTwelvePixelClocks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expectPixelFrequencies(
        {
            {40.0, 0, 53, 37, 39.75},
            {40.5, 0, 54, 37, 40.5},
            {750.0, 0, 1000, 2, 750.0},
            {4000.0, 0, 5333, 0, 3999.75},
            {1500.0, 0, 2000, 1, kTwelvePixelReported},
            {4000.5, -6000, -1, -1, kTwelvePixelReported},
            {0.37, -6000, -1, -1, kTwelvePixelReported},
            {0.374, -6000, -1, -1, kTwelvePixelReported},
            {nan, -6000, -1, -1, kTwelvePixelReported},
            {0.38, 0, 1, 2000, 0.75},
        },
        kTwelvePixelReported);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.3), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_ACTIVE), 54);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_PASSIVE), 1946);
}

// Catches rates accepted beyond the rate limit of the width in use (1032 after start-up: one clock of 12
// more, 1044 pixels a line), refused at it, or checked against the requested width.
TEST_P(TwelvePixelSimulator, RatesUpToTheLimit) {
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 1436781.6091954024);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 1436781.6091954024), 0);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 1436781.61), -6000);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 2), 0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_FRAMERATE), 1403.1070402298851);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_FRAMERATE, 1403.1070402298851), 0);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_FRAMERATE, 1403.11), -6000);
}

// Catches widths rounded to another clock, line-rate maxima without the margin of one clock of 12, and a
// frame gap accepted outside pixel-frequency mode. Width 1024 is applied as 1032 (a whole number of
// clocks), so its maximum is 1500000000 / 1044; 1020 is kept.
TEST_P(TwelvePixelSimulator, GeometryAndItsLimits) {
    selectMode(0);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1000), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1008);
    EXPECT_EQ(lastWrite("Size_ImageWidth"), 84);
    EXPECT_EQ(lastWrite("LineGap_Number"), 84);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1032);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 1436781.6091954024);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1020), 0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 1453488.3720930233);
    expectFrameGapOnlyInPixelFrequencyMode();
}

}  // namespace tarv::test_support::single_camera_image_path
