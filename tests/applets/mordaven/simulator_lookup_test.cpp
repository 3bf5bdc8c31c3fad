// Mordaven's camera simulator at 16 pixels per 8 ns clock (the set's suite of that clock, shared with
// Helmsary) and its one gray table of 4096 12-bit entries, on the single-camera image-path fixture.
#include <cstdint>

#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/test_support/sixteen_pixel_simulator_suite.h"

namespace mordaven_test {
namespace {

using namespace tarv::test_support::single_camera_image_path;

INSTANTIATE_TEST_SUITE_P(Port, SixteenPixelSimulator, testing::Values(0));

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
