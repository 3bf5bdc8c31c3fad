// The camera simulator at 16 pixels per 8 ns clock (just under 2e9 pixels per second) and the 10-bit
// lookup table.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "image_path_fixture.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/test_support/scratch_dir.h"

namespace helmsary_image_path_test {
namespace {

constexpr double kRateLimit = 1999999999.9999998;
constexpr double kReportedPixelFrequency = 1999.9999999999998;

// Catches the start values of another clock width or rate limit, and a pixel-frequency maximum of 2000:
// frame-rate mode with 12207 clocks per line, read back from the hardware.
TEST_P(SimulatorTest, StartUpState) {
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 2);
    EXPECT_EQ(reg(sim("PixelFrequency_SequenceLength_ImageWidth")), 12207u);
    EXPECT_EQ(reg(sim("Size_ImageWidth")), 64u);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1024);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReportedPixelFrequency);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kReportedPixelFrequency);
}

// Catches active slots for another clock width, a divisor that divides by no slot, a frequency without
// an active slot or not a number reaching the board, and a reading outside pixel-frequency mode other
// than the reported maximum.
TEST_P(SimulatorTest, PixelFrequencyInSixteenPixelClocks) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    expectPixelFrequencies(
        {
            {40.3, 0, 40, 50, 40.0},
            {4000.0, 0, 4000, 0, 3999.9999999999995},
            {2000.0, 0, 2000, 1, kReportedPixelFrequency},
            {4000.5, -6000, -1, -1, kReportedPixelFrequency},
            {0.4, -6000, -1, -1, kReportedPixelFrequency},
            {nan, -6000, -1, -1, kReportedPixelFrequency},
        },
        kReportedPixelFrequency);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.3), 0);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.0);
}

// Catches widths rounded to another clock, a line-rate maximum without the 16-pixel margin, and a frame
// gap accepted outside pixel-frequency mode.
TEST_P(SimulatorTest, GeometryAndItsLimits) {
    selectMode(0);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1000), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1008);
    EXPECT_EQ(lastWrite("Size_ImageWidth"), 63);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), kRateLimit / 1040);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_LINERATE), 1923076.9230769228);
    expectFrameGapOnlyInPixelFrequencyMode();
}

// Catches the slot count read outside pixel-frequency mode, or the caller's value overwritten there.
TEST_P(SimulatorTest, ActiveSlotsOnlyInPixelFrequencyMode) {
    selectMode(1);
    std::int32_t active = 12345;
    EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_ACTIVE, &active, port()), 0);
    EXPECT_EQ(active, 12345);
    selectMode(0);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.3), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_ACTIVE), 40);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_PASSIVE), 1960);
}

// Helmsary's one table of 1024 10-bit entries.
class HelmsaryLookupTest : public LookupTest {
  protected:
    HelmsaryLookupTest() : LookupTest(1024) {}
};

// Catches a table of another size or width after start-up or not uploaded, a curve of 8 bits, and a
// gain held to the 8-bit tables' 256.
TEST_P(HelmsaryLookupTest, IdentityGammaAndInvert) {
    EXPECT_EQ(table(), identity());
    EXPECT_EQ(hardware(), identity());
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IN_BITS), 10);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_OUT_BITS), 10);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IMPLEMENTATION_TYPE), 0);

    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 2.0), 0);
    EXPECT_EQ(table()[1], 32u);
    EXPECT_EQ(table()[1023], 1023u);
    EXPECT_EQ(hardware(), table());
    ASSERT_EQ(setReal(FG_PROCESSING_GAMMA, 1.0), 0);

    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, 1024.0), 0);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, 1024.0000001), -6000);
    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, 0.0), 0);
    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
    EXPECT_EQ(table(), Table(1024, 1023));
    EXPECT_EQ(hardware(), Table(1024, 1023));
}

// Catches element and range bounds of another table size or off by one, a 64-bit range read copied
// past the table, and a refused edit that changes the table.
TEST_P(HelmsaryLookupTest, EntriesAndRanges) {
    EXPECT_EQ(setElement(1023, 1023), 0);
    EXPECT_EQ(setElement(1024, 0), -6000);
    EXPECT_EQ(setElement(0, 1024), -6000);
    EXPECT_EQ(setBlock(BLOCK_ELEMENT_UINT32, 1000, Table(24, 7)), 0);
    const Table before = table();
    EXPECT_EQ(setBlock(BLOCK_ELEMENT_UINT32, 1000, Table(25, 8)), -6000);
    EXPECT_EQ(setBlock(3, 0, Table(4, 1)), -2070);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(hardware(), before);
    std::uint64_t wide[4] = {};
    BlockAccess block{3, 1020, 4, wide};
    EXPECT_EQ(
        applet->getParameterWithType(FG_LUT_VALUE, &block, port(), FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS),
        -2070);
}

// Catches a file read into another section or beyond its count, and the access of the file and
// processing nodes not following the type.
TEST_P(HelmsaryLookupTest, ShortFileAndTypeAccess) {
    tarv::test_support::ScratchDir dir;
    std::string text = "# Lut data file v1.1\n\n[gray]\nid=3;\nnrOfElements=256;\nformat=0;\nnumber=0;\n";
    for (int i = 0; i < 256; ++i) text += std::to_string(i) + "," + std::to_string(255 - i) + ";\n";
    const std::string path = dir.write("short.lut", text);
    ASSERT_EQ(applet->setText(FG_LUT_CUSTOM_FILE, path.c_str(), port()), 0);
    EXPECT_EQ(table(), identity());
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    Table expectedTable = identity();
    for (std::uint32_t i = 0; i < 256; ++i) expectedTable[i] = 255 - i;
    EXPECT_EQ(table(), expectedTable);
    EXPECT_EQ(hardware(), expectedTable);
    EXPECT_EQ(node(FG_LUT_CUSTOM_FILE).access, 7);
    for (std::int32_t id :
         {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET, FG_PROCESSING_INVERT}) {
        EXPECT_EQ(node(id).access, 1) << id;
    }
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    EXPECT_EQ(node(FG_LUT_CUSTOM_FILE).access, 1);
    EXPECT_EQ(node(FG_PROCESSING_GAIN).access, 7);
    EXPECT_EQ(table(), identity());
}

INSTANTIATE_TEST_SUITE_P(Port, SimulatorTest, testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Port, HelmsaryLookupTest, testing::Values(0));

}  // namespace
}  // namespace helmsary_image_path_test
