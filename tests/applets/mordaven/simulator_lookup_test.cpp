// Mordaven's camera simulator at 16 pixels per 8 ns clock (just under 2e9 pixels per second) and its one
// gray table of 4096 12-bit entries, on the single-camera image-path fixture.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/test_support/single_camera_image_path.h"

namespace mordaven_test {
namespace {

using namespace tarv::test_support::single_camera_image_path;

constexpr double kReportedPixelFrequency = 1999.9999999999998;

double above(double bound) {
    return std::nextafter(bound, 2 * bound);
}

// Catches start values of another clock width or rate limit: frame-rate mode at 10 Hz with 64 clocks per
// line and 12207 clocks of the sequence, the rates and their bounds of 16 / 8e-9 pixels per second.
TEST_P(SimulatorTest, StartUpStateAndBounds) {
    EXPECT_EQ(reg(sim("Size_ImageWidth")), 64u);
    EXPECT_EQ(reg(sim("LineGap_Number")), 64u);
    EXPECT_EQ(reg(sim("PixelFrequency_SequenceLength_ImageWidth")), 12207u);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1024);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 1953124.9999999998);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReportedPixelFrequency);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReportedPixelFrequency);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_FRAMERATE), 1878.0048076923074);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_FRAMERATE, above(1878.0048076923074)), -6000);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_FRAMERATE, 1878.0048076923074), 0);
    selectMode(1);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 1923076.9230769228);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, above(1923076.9230769228)), -6000);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 1923076.9230769228), 0);
}

// Catches active slots for another clock width, a divisor that divides by no slot, and a frequency without
// an active slot or not a number reaching the board.
TEST_P(SimulatorTest, PixelFrequencyInSixteenPixelClocks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expectPixelFrequencies(
        {
            {40.0, 0, 40, 50, 40.0},
            {2000.0, 0, 2000, 1, kReportedPixelFrequency},
            {4000.0, 0, 4000, 0, 3999.9999999999995},
            {0.4999, -6000, -1, -1, 3999.9999999999995},
            {nan, -6000, -1, -1, 3999.9999999999995},
        },
        kReportedPixelFrequency);
}

// Catches widths rounded to another clock, and the largest width refused where the line fits.
TEST_P(SimulatorTest, WidthInWholeClocks) {
    selectMode(0);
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
}

INSTANTIATE_TEST_SUITE_P(Port, SimulatorTest, testing::Values(0));

// Mordaven's one table of 4096 12-bit entries.
class MordavenLookupTest : public LookupTest {
  protected:
    MordavenLookupTest() : LookupTest(4096) {}
};

// Catches the inverted curve of another width, a whole-table write that is not sent whole to the board,
// and an entry read past the table answered.
TEST_P(MordavenLookupTest, InvertWholeTableAndLastEntry) {
    EXPECT_EQ(hardware(), identity());
    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
    Table inverted(4096);
    for (std::uint32_t i = 0; i < 4096; ++i) inverted[i] = 4095 - i;
    EXPECT_EQ(table(), inverted);
    EXPECT_EQ(hardware(), inverted);

    simulatedBoard().clearTrace();
    ASSERT_EQ(setBlock(BLOCK_ELEMENT_UINT32, 0, identity()), 0);
    const auto writes = simulatedBoard().writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].name, process(0, "LookupTable_LookupTable_LUTcontent"));
    EXPECT_EQ(writes[0].type, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
    EXPECT_EQ(hardware(), identity());

    std::uint32_t value = 0;
    EXPECT_EQ(getElement(4095, value), 0);
    EXPECT_EQ(value, 4095u);
    EXPECT_EQ(getElement(4096, value), -2070);
}

INSTANTIATE_TEST_SUITE_P(Port, MordavenLookupTest, testing::Values(0));

}  // namespace
}  // namespace mordaven_test
