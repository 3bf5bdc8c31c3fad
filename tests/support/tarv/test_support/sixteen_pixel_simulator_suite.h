// The camera simulator of the single-camera area-scan applets that draw 16 pixels per 8 ns clock (just
// under 2e9 pixels per second: 16 / 8e-9 as a double, read as just under 2000 MHz outside pixel-frequency
// mode), end to end on port 0 of the library of TARV_APPLET_PATH after its start-up (the defaults' 1024 x
// 1024 in frame-rate mode at 10 Hz).
//
// Include this header in one source file of a test program and instantiate the suite there:
//   INSTANTIATE_TEST_SUITE_P(Port, SixteenPixelSimulator, testing::Values(0));
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "tarv/test_support/single_camera_image_path.h"

namespace tarv::test_support::single_camera_image_path {

using SixteenPixelSimulator = SimulatorTest;

constexpr double kSixteenPixelRateLimit = 1999999999.9999998;
constexpr double kSixteenPixelReported = 1999.9999999999998;

// Catches start values of another clock width or rate limit: frame-rate mode at 1024 pixels (64 clocks of
// 16, the line gap with it) and 12207 clocks of the sequence, rates in use other than those of that
// geometry, and a pixel-frequency reading or node maximum of 2000.
TEST_P(SixteenPixelSimulator, StartUpState) {
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 2);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1024);
    const struct {
        const char* rest;
        std::uint32_t value;
    } registers[] = {{"Size_ImageWidth", 64},
                     {"LineGap_Number", 64},
                     {"Size_ImageHeight", 1024},
                     {"FrameGap_Number", 1024},
                     {"PixelFrequency_SequenceLength_ImageWidth", 12207}};
    for (const auto& r : registers) EXPECT_EQ(reg(sim(r.rest)), r.value) << r.rest;
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 1953124.9999999998);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kSixteenPixelReported);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kSixteenPixelReported);
}

// Catches active slots for another clock width (one slot per MHz, rounded), a divisor that divides by no
// slot, a frequency without an active slot (below 0.5 MHz) or not a number reaching the board, a reading
// outside pixel-frequency mode other than the reported maximum, and the passive part of another sequence.
TEST_P(SixteenPixelSimulator, PixelFrequencyInSixteenPixelClocks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expectPixelFrequencies(
        {
            {40.0, 0, 40, 50, 40.0},
            {40.3, 0, 40, 50, 40.0},
            {4000.0, 0, 4000, 0, 3999.9999999999995},
            {2000.0, 0, 2000, 1, kSixteenPixelReported},
            {4000.5, -6000, -1, -1, kSixteenPixelReported},
            {0.4999, -6000, -1, -1, kSixteenPixelReported},
            {nan, -6000, -1, -1, kSixteenPixelReported},
        },
        kSixteenPixelReported);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.3), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_ACTIVE), 40);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_PASSIVE), 1960);
}

// Catches the slot count read outside pixel-frequency mode, or the caller's value overwritten there.
TEST_P(SixteenPixelSimulator, ActiveSlotsOnlyInPixelFrequencyMode) {
    selectMode(1);
    std::int32_t active = 12345;
    EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_ACTIVE, &active, port()), 0);
    EXPECT_EQ(active, 12345);
}

// Catches rates accepted beyond the rate limit of the width in use (one clock of 16 more: 1040 pixels a
// line, 1024 lines) or refused at it.
TEST_P(SixteenPixelSimulator, RatesUpToTheLimit) {
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_FRAMERATE), 1878.0048076923074);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_FRAMERATE, 1878.0048076923074), 0);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_FRAMERATE, std::nextafter(1878.0048076923074, 2e3)), -6000);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 1), 0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), kSixteenPixelRateLimit / 1040);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 1923076.9230769228);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 1923076.9230769228), 0);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, std::nextafter(1923076.9230769228, 2e6)), -6000);
}

// Catches widths rounded to another clock, the largest width refused where the line fits (65536 with no
// gap: 4096 clocks) or accepted where the gap leaves no room, and a frame gap accepted outside
// pixel-frequency mode.
TEST_P(SixteenPixelSimulator, GeometryAndItsLimits) {
    selectMode(0);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1000), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1008);
    EXPECT_EQ(lastWrite("Size_ImageWidth"), 63);
    EXPECT_EQ(lastWrite("LineGap_Number"), 63);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 65536), 0);
    EXPECT_EQ(lastWrite("Size_ImageWidth"), 4096);
    EXPECT_EQ(lastWrite("LineGap_Number"), 4096);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 16), 0);
    EXPECT_EQ(intMax(FG_CAMERASIMULATOR_WIDTH), 65520);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 65536), -6000);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 0), 0);
    expectFrameGapOnlyInPixelFrequencyMode();
}

}  // namespace tarv::test_support::single_camera_image_path
