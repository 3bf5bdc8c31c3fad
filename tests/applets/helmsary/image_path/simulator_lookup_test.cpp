// The camera simulator at 16 pixels per 8 ns clock (just under 2e9 pixels per second) and the 10-bit
// lookup table.
#include <cstdint>
#include <string>
#include <vector>

#include "image_path_fixture.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/test_support/scratch_dir.h"
#include "tarv/test_support/sixteen_pixel_simulator_suite.h"

namespace helmsary_image_path_test {
namespace {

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

INSTANTIATE_TEST_SUITE_P(Port, SixteenPixelSimulator, testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Port, HelmsaryLookupTest, testing::Values(0));

}  // namespace
}  // namespace helmsary_image_path_test
