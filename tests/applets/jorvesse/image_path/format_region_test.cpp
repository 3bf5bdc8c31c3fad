// Output format (kept only), region of interest with its two DRAM sets and the two shading windows in units
// of 16, image selector, noise filter and timeout.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "tarv/test_support/single_camera_image_path.h"

namespace jorvesse_image_path_test {
namespace {

using namespace tarv::test_support::single_camera_image_path;

Writes widthWrites(std::uint32_t width) {
    return join({{kXLength0, width}, {kXLength1, width}}, toWindows("XLength", width / 16));
}

Writes xOffsetWrites(std::uint32_t x, std::uint32_t shading) {
    return join({{kXOffset0, x}, {kXOffset1, x}}, toWindows("XOffset", shading));
}

// From the defaults (1024 x 1024 at 0, 0).
const std::vector<Step>& regionSteps() {
    static const std::vector<Step> steps = {
        {FG_WIDTH, 1040, -7080, {}, 0, 0},
        {FG_WIDTH, 32, -6000, {}, 0, 0},
        {FG_WIDTH, 1056, 0, widthWrites(1056), FG_XOFFSET, 15328},
        {FG_WIDTH, 1024, 0, widthWrites(1024), FG_XOFFSET, 15360},
        {FG_XOFFSET, 15360, 0, xOffsetWrites(15360, 960), FG_WIDTH, 1024},
        {FG_XOFFSET, 15376, -6000, {}, 0, 0},
        {FG_XOFFSET, 16, -7080, {}, 0, 0},
        {FG_WIDTH, 64, 0, widthWrites(64), FG_XOFFSET, 16320},
        // The last place of the smallest region: the windows' offset 16320 / 16.
        {FG_XOFFSET, 16320, 0, xOffsetWrites(16320, 1020), FG_WIDTH, 64},
        {FG_WIDTH, 96, -6000, {}, 0, 0},
        {FG_XOFFSET, 0, 0, xOffsetWrites(0, 0), FG_WIDTH, 16384},
        {FG_WIDTH, 16384, 0, widthWrites(16384), FG_XOFFSET, 0},
        {FG_XOFFSET, 32, -6000, {}, 0, 0},
        {FG_WIDTH, 1024, 0, widthWrites(1024), FG_XOFFSET, 15360},
        {FG_YOFFSET, 8000, 0, yOffsetWrites(8000, 192, 8000), FG_HEIGHT, 57535},
        {FG_YOFFSET, 9000, 0, yOffsetWrites(9000, 2, 8190), FG_HEIGHT, 56535},
        {FG_HEIGHT, 1024, 0, heightWrites(1024, 2), FG_YOFFSET, 64511},
        // The windows' y lengths grow back with the offset, whatever the height did meanwhile.
        {FG_YOFFSET, 0, 0, yOffsetWrites(0, 1024, 0), FG_HEIGHT, 65535},
        {FG_HEIGHT, 1, -6000, {}, 0, 0},
        {FG_HEIGHT, 65535, 0, heightWrites(65535, 8192), FG_YOFFSET, 0},
        {FG_YOFFSET, 1, -6000, {}, 0, 0},
    };
    return steps;
}

using RegionTest = ImagePathTest;

// Catches a region of Helmsary's steps (16) or smallest width (32), windows in units of 8 or with
// Helmsary's x clamp 16352, a DRAM set or window left out, an x offset that rewrites the DRAM lengths,
// shading y lengths written only when clipped (a clipped length would stay after the offset drops),
// limits of another extent than 16384 and 65535, and a refusal that caches or writes.
TEST_P(RegionTest, RegionWritesBothDramSetsAndBothWindowsInUnitsOf16) {
    run(regionSteps());
}

using FormatTest = ImagePathTest;

// Catches format or alignment registers written (the design has none), formats or pixel formats of
// another applet accepted, a timeout range off by one, the noise filter or trigger packet mode not
// written as they are, and an image-selector period accepted at or below its phase.
TEST_P(FormatTest, FormatsKeptSelectorNoiseFilterAndTimeout) {
    const std::vector<Step> steps = {
        {FG_FORMAT, 3, 0, {}, 0, 0},
        {FG_FORMAT, 1, -6000, {}, 0, 0},
        {FG_FORMAT, 21, -6000, {}, 0, 0},
        {FG_PIXELFORMAT, 257, 0, {}, 0, 0},
        {FG_PIXELFORMAT, 258, -6000, {}, 0, 0},
        {FG_BITALIGNMENT, 0, 0, {}, 0, 0},
        {FG_BITALIGNMENT, 2, -6000, {}, 0, 0},
        {FG_NOISEFILTER, 1, 0, {{"NoiseFilter_Select_Value", 1}}, 0, 0},
        {FG_NOISEFILTER, 0, 0, {{"NoiseFilter_Select_Value", 0}}, 0, 0},
        {FG_NOISEFILTER, 2, -6000, {}, 0, 0},
        {FG_CXP_TRIGGER_PACKET_MODE, 1, 0, {{"Camera_Camera_TxTriggerPacketMode", 1}}, 0, 0},
        {FG_CXP_TRIGGER_PACKET_MODE, 2, -6000, {}, 0, 0},
        {FG_IMG_SELECT_PERIOD, 4, 0, {{"ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 4}}, 0, 0},
        {FG_IMG_SELECT, 3, 0, {{"ImageSelector_FG_IMG_SELECT_PHASE_Number", 3}}, 0, 0},
        {FG_IMG_SELECT_PERIOD, 3, -6000, {}, 0, 0},
        {FG_IMG_SELECT_PERIOD, 257, -6000, {}, 0, 0},
        {FG_IMG_SELECT_PERIOD, 0, -6000, {}, 0, 0},
        {FG_TIMEOUT, 1, -6000, {}, 0, 0},
        {FG_TIMEOUT, 2147483647, -6000, {}, 0, 0},
    };
    run(steps);
    EXPECT_EQ(get<std::int32_t>(FG_PIXELDEPTH), 8);
    EXPECT_EQ(get<std::int32_t>(FG_IMG_SELECT_PERIOD), 4);
    EXPECT_EQ(setInt(FG_PIXELDEPTH, 8), -12);
}

// Catches the timeout kept by the applet only: the smallest one reaches the SDK's own parameter 600 of the
// DMA channel.
TEST_P(FormatTest, TimeoutReachesTheSdk) {
    ASSERT_EQ(setInt(FG_TIMEOUT, 2), 0);
    const auto writes = simulatedBoard().writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(std::make_tuple(writes[0].id, writes[0].dma, writes[0].intValue),
              std::make_tuple(600, 0, 2ull));
}

INSTANTIATE_TEST_SUITE_P(Port, RegionTest, testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Port, FormatTest, testing::Values(0));

}  // namespace
}  // namespace jorvesse_image_path_test
