// The camera simulator at 20 pixels per 8 ns clock (2.5e9 pixels per second, read as 2500 MHz outside
// pixel-frequency mode) and the 8-bit lookup table of 256 entries.
#include <cstdint>
#include <string>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/test_support/scratch_dir.h"
#include "tarv/test_support/single_camera_image_path.h"

namespace jorvesse_image_path_test {
namespace {

using namespace tarv::test_support::single_camera_image_path;

// Catches start values of another clock width or rate limit: frame-rate mode at 1040 pixels (1024 rounded
// up to whole clocks) and 12207 clocks per line, a pixel-frequency reading and node maximum other than 2500,
// and slot counts reported outside pixel-frequency mode.
TEST_P(SimulatorTest, StartUpState) {
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1040);
    EXPECT_EQ(reg(sim("Size_ImageWidth")), 52u);
    EXPECT_EQ(reg(sim("LineGap_Number")), 52u);
    EXPECT_EQ(reg(sim("Size_ImageHeight")), 1024u);
    EXPECT_EQ(reg(sim("FrameGap_Number")), 1024u);
    EXPECT_EQ(reg(sim("PixelFrequency_SequenceLength_ImageWidth")), 12207u);
    EXPECT_EQ(reg(sim("PixelFrequency_ActivePixel_Number")), 1u);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 2403846.153846154);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 2500.0);
    EXPECT_EQ(realMax(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 2500.0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_LINE_GAP), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_FRAME_GAP), 0);
    for (const std::int32_t id : {FG_CAMERASIMULATOR_ACTIVE, FG_CAMERASIMULATOR_PASSIVE}) {
        std::int32_t value = 12345;
        EXPECT_EQ(applet->get(id, &value, port()), 0);
        EXPECT_EQ(value, 12345) << id;
    }
}

// Catches slots for another clock width, a divisor of the wrong operands, a sequence length other than
// 2000, frame and line rates of another width or clock, and a frequency without an active slot reaching
// the board (0.6 MHz rounds to none; 4000 MHz has 3200 slots and divisor 0).
TEST_P(SimulatorTest, ModesAndTheirSpeeds) {
    selectMode(0);
    EXPECT_EQ(reg(sim("PixelFrequency_ActivePixel_Number")), 32u);
    EXPECT_EQ(reg(sim("PixelFrequency_RepeatPat_Divisor")), 62u);
    EXPECT_EQ(reg(sim("PixelFrequency_SequenceLength_ImageWidth")), 2000u);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_ACTIVE), 32);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_PASSIVE), 1968);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 37.56009615384615);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.6), -6000);
    EXPECT_TRUE(accepted().empty());
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 4000.0), 0);
    EXPECT_EQ(lastWrite("PixelFrequency_ActivePixel_Number"), 3200);
    EXPECT_EQ(lastWrite("PixelFrequency_RepeatPat_Divisor"), 0);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 3999.9999999999995);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);

    selectMode(1);
    EXPECT_EQ(reg(sim("PixelFrequency_SequenceLength_ImageWidth")), 12207u);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 10240.026214467109);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 2500.0);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 0.05), -6000);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_FRAMERATE, 0.05), -6000);
}

// Catches widths rounded to another clock, a rounded width left past the geometry, and gaps accepted where
// the mode has no room for them.
TEST_P(SimulatorTest, GeometryAndGaps) {
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1001), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1020);
    EXPECT_EQ(reg(sim("LineGap_Number")), 51u);
    selectMode(0);
    // 65540 rounded up passes the maximum 65535: the last whole clock below it is used instead.
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 65530), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 65520);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1024), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1040);
    for (const std::int32_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        selectMode(mode);
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_FRAME_GAP, 1), mode == 2 ? -6000 : 0);  // used by line-rate mode
        EXPECT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 1), mode == 2 ? -6000 : 0);
    }
}

// Jorvesse's one table of 256 8-bit entries.
class JorvesseLookupTest : public LookupTest {
  protected:
    JorvesseLookupTest() : LookupTest(256) {}
};

// Catches a table of another size or width after start-up or not uploaded, a gain curve that does not
// saturate at 255, an invert of another full scale, and a negative base not clamped to 0.
TEST_P(JorvesseLookupTest, ProcessingCurves) {
    EXPECT_EQ(table(), identity());
    EXPECT_EQ(hardware(), identity());
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IN_BITS), 8);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_OUT_BITS), 8);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IMPLEMENTATION_TYPE), 0);

    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, 2.0), 0);
    Table doubled(256, 255);
    for (std::uint32_t i = 0; i < 128; ++i) doubled[i] = 2 * i;
    EXPECT_EQ(table(), doubled);
    EXPECT_EQ(hardware(), doubled);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, 256.0000001), -6000);
    ASSERT_EQ(setReal(FG_PROCESSING_GAIN, 1.0), 0);

    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
    Table inverted(256);
    for (std::uint32_t i = 0; i < 256; ++i) inverted[i] = 255 - i;
    EXPECT_EQ(hardware(), inverted);
    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 0), 0);

    ASSERT_EQ(setReal(FG_PROCESSING_OFFSET, -0.5), 0);
    const Table shifted = hardware();
    EXPECT_EQ(Table(shifted.begin(), shifted.begin() + 128), Table(128, 0));
    EXPECT_EQ(shifted[255], 128u);
}

// Catches element and range bounds of another table size or off by one, an element read past the table,
// and a file read beyond its count (entries past a short file keep their values).
TEST_P(JorvesseLookupTest, EntriesRangesAndAShortFile) {
    EXPECT_EQ(setElement(255, 255), 0);
    EXPECT_EQ(setElement(256, 0), -6000);
    EXPECT_EQ(setElement(0, 256), -6000);
    std::uint32_t value = 0;
    EXPECT_EQ(getElement(255, value), 0);
    EXPECT_EQ(value, 255u);
    EXPECT_EQ(getElement(256, value), -2070);
    EXPECT_EQ(setBlock(BLOCK_ELEMENT_UINT32, 200, Table(56, 7)), 0);
    const Table before = table();
    EXPECT_EQ(setBlock(BLOCK_ELEMENT_UINT32, 200, Table(57, 8)), -6000);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(hardware(), before);

    tarv::test_support::ScratchDir dir;
    std::string text = "# Lut data file v1.1\n\n[gray]\nid=3;\nnrOfElements=100;\nformat=0;\nnumber=0;\n";
    for (int i = 0; i < 100; ++i) text += std::to_string(i) + "," + std::to_string(200 - i) + ";\n";
    ASSERT_EQ(applet->setText(FG_LUT_CUSTOM_FILE, dir.write("short.lut", text).c_str(), port()), 0);
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    Table expectedTable = before;
    for (std::uint32_t i = 0; i < 100; ++i) expectedTable[i] = 200 - i;
    EXPECT_EQ(table(), expectedTable);
    EXPECT_EQ(hardware(), expectedTable);
}

INSTANTIATE_TEST_SUITE_P(Port, SimulatorTest, testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Port, JorvesseLookupTest, testing::Values(0));

}  // namespace
}  // namespace jorvesse_image_path_test
