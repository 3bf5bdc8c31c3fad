// The camera simulator at 12 pixels per 8 ns clock (the suite of twelve_pixel_simulator_suite.h) and the
// 12-bit lookup table of 4096 entries.
#include <cstdint>
#include <string>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/test_support/scratch_dir.h"
#include "tarv/test_support/single_camera_image_path.h"
#include "tarv/test_support/twelve_pixel_simulator_suite.h"

namespace istrevan_image_path_test {
namespace {

using namespace tarv::test_support::single_camera_image_path;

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

INSTANTIATE_TEST_SUITE_P(Port, TwelvePixelSimulator, testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Port, LutTest, testing::Values(0));

}  // namespace
}  // namespace istrevan_image_path_test
