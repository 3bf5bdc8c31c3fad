// The camera simulator at 12 pixels per 8 ns clock (1.5e9 pixels per second, read as 1500 MHz outside
// pixel-frequency mode) and the 12-bit lookup table of 4096 entries.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/test_support/scratch_dir.h"
#include "tarv/test_support/single_camera_image_path.h"

namespace istrevan_image_path_test {
namespace {

using namespace tarv::test_support::single_camera_image_path;

constexpr double kReported = 1500.0;

// Catches start values of another clock width: frame-rate mode at 1032 pixels (the defaults' 1024 rounded
// up to whole clocks of 12) and 12207 clocks per line, and a pixel-frequency reading or node maximum other
// than 1500.
TEST_P(SimulatorTest, StartUpState) {
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 2);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1032);
    EXPECT_EQ(reg(sim("Size_ImageWidth")), 86u);
    EXPECT_EQ(reg(sim("PixelFrequency_SequenceLength_ImageWidth")), 12207u);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReported);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReported);
}

// Catches active slots for another clock width (x * 4 / 3 rounded, each worth 0.75 MHz), a divisor that
// divides by no slot, a frequency without an active slot (below 0.375 MHz) or not a number reaching the
// board, and a reading outside pixel-frequency mode other than 1500.
TEST_P(SimulatorTest, PixelFrequencyInTwelvePixelClocks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expectPixelFrequencies(
        {
            {40.0, 0, 53, 37, 39.75},
            {40.5, 0, 54, 37, 40.5},
            {750.0, 0, 1000, 2, 750.0},
            {4000.0, 0, 5333, 0, 3999.75},
            {1500.0, 0, 2000, 1, kReported},
            {4000.5, -6000, -1, -1, kReported},
            {0.37, -6000, -1, -1, kReported},
            {nan, -6000, -1, -1, kReported},
            {0.38, 0, 1, 2000, 0.75},
        },
        kReported);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.3), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_ACTIVE), 54);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_PASSIVE), 1946);
}

// Catches widths rounded to another clock, line-rate maxima without the margin of one clock of 12, and a
// frame gap accepted outside pixel-frequency mode. Width 1024 is applied as 1032 (a whole number of
// clocks), so its maximum is 1500000000 / 1044; 1020 is kept.
TEST_P(SimulatorTest, GeometryAndItsLimits) {
    selectMode(0);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1000), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1008);
    EXPECT_EQ(lastWrite("Size_ImageWidth"), 84);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1032);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 1436781.6091954024);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1020), 0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 1453488.3720930233);
    expectFrameGapOnlyInPixelFrequencyMode();
}

class LutTest : public LookupTest {
  protected:
    LutTest() : LookupTest(4096) {}
};

// Catches a table of another size or width after start-up or not uploaded, a curve of other bits (gamma
// 2: entry 1 is sqrt(1 / 4095) * 4095 = 64), a gain held to another table's 1024, and element and range
// bounds of another table size or off by one, with a refused edit changing the table.
TEST_P(LutTest, TwelveBitTable) {
    EXPECT_EQ(table(), identity());
    EXPECT_EQ(hardware(), identity());
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IN_BITS), 12);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_OUT_BITS), 12);

    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 2.0), 0);
    EXPECT_EQ(table()[1], 64u);
    EXPECT_EQ(table()[4095], 4095u);
    EXPECT_EQ(hardware(), table());
    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 1.0), 0);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, 2000.0), 0);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, 4096.0), 0);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, 4096.5), -6000);
    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, 1.0), 0);

    EXPECT_EQ(setElement(4095, 4095), 0);
    EXPECT_EQ(setElement(4096, 0), -6000);
    EXPECT_EQ(setElement(0, 4096), -6000);
    EXPECT_EQ(setBlock(BLOCK_ELEMENT_UINT32, 4000, Table(96, 7)), 0);
    const Table before = table();
    EXPECT_EQ(setBlock(BLOCK_ELEMENT_UINT32, 4000, Table(97, 8)), -6000);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(hardware(), before);
    std::uint32_t value = 0;
    EXPECT_EQ(getElement(3999, value), 0);
    EXPECT_EQ(value, 3999u);
    EXPECT_EQ(getElement(4096, value), -2070);
}

// Catches a file of fewer values than the table that changes entries past its count.
TEST_P(LutTest, ShortFileKeepsTheRest) {
    tarv::test_support::ScratchDir dir;
    std::string text = "# Lut data file v1.1\n\n[gray]\nid=3;\nnrOfElements=1024;\nformat=0;\nnumber=0;\n";
    for (int i = 0; i < 1024; ++i) text += std::to_string(i) + "," + std::to_string(1023 - i) + ";\n";
    ASSERT_EQ(applet->setText(FG_LUT_CUSTOM_FILE, dir.write("short.lut", text).c_str(), port()), 0);
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    Table expectedTable = identity();
    for (std::uint32_t i = 0; i < 1024; ++i) expectedTable[i] = 1023 - i;
    EXPECT_EQ(table(), expectedTable);
    EXPECT_EQ(hardware(), expectedTable);
}

INSTANTIATE_TEST_SUITE_P(Port, SimulatorTest, testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Port, LutTest, testing::Values(0));

}  // namespace
}  // namespace istrevan_image_path_test
