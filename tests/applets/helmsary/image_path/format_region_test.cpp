// Output format, region of interest with its two DRAM sets, the region stage on the 25-pixel DRAM grid and
// the two shading windows, image selector and noise filter.
#include <cstdint>
#include <string>
#include <vector>

#include "image_path_fixture.h"

namespace helmsary_image_path_test {
namespace {

const std::string kStageXLength = "ROI_X_Length", kStageXOffset = "ROI_X_Offset";

// An x offset: the DRAM lengths rewritten, the stage's offset, the DRAM base on the grid, the windows.
Writes xOffsetWrites(std::uint32_t length, std::uint32_t stage, std::uint32_t base, std::uint32_t shading) {
    return join({{kXLength0, length},
                 {kXLength1, length},
                 {kStageXOffset, stage},
                 {kXOffset0, base},
                 {kXOffset1, base}},
                toWindows("XOffset", shading));
}

Writes widthWrites(std::uint32_t width, std::uint32_t length) {
    return join({{kStageXLength, width}, {kXLength0, length}, {kXLength1, length}},
                toWindows("XLength", width / 8));
}

// From the defaults (1024 x 1024 at 0, 0).
const std::vector<Step>& regionSteps() {
    static const std::vector<Step> steps = {
        {FG_WIDTH, 16, -6000, {}, 0, 0},
        {FG_WIDTH, 40, -7080, {}, 0, 0},
        {FG_HEIGHT, 1, -6000, {}, 0, 0},
        {FG_XOFFSET, 8, -7080, {}, 0, 0},
        // 1024 + 32 mod 25 = 1031, up to 1050 from the grid step 25.
        {FG_XOFFSET, 32, 0, xOffsetWrites(1050, 7, 25, 4), FG_WIDTH, 16256},
        {FG_WIDTH, 1024, 0, widthWrites(1024, 1050), FG_XOFFSET, 15264},
        {FG_XOFFSET, 16, 0, xOffsetWrites(1050, 16, 0, 2), FG_WIDTH, 16272},
        {FG_WIDTH, 16288, -6000, {}, 0, 0},
        {FG_WIDTH, 16272, 0, widthWrites(16272, 16300), FG_XOFFSET, 16},
        {FG_XOFFSET, 32, -6000, {}, 0, 0},
        {FG_WIDTH, 1024, 0, widthWrites(1024, 1050), FG_XOFFSET, 15264},
        // At the grid step: the length only rounded up.
        {FG_XOFFSET, 0, 0, xOffsetWrites(1025, 0, 0, 0), FG_WIDTH, 16288},
        {FG_WIDTH, 800, 0, widthWrites(800, 800), FG_XOFFSET, 15488},
        {FG_WIDTH, 1024, 0, widthWrites(1024, 1025), FG_XOFFSET, 15264},
        {FG_YOFFSET, 1000, 0, yOffsetWrites(1000, 1024, 1000), FG_HEIGHT, 64535},
        {FG_HEIGHT, 8000, 0, heightWrites(8000, 7192), FG_YOFFSET, 57535},
        {FG_YOFFSET, 0, 0, yOffsetWrites(0, 8000, 0), FG_HEIGHT, 65535},
        {FG_HEIGHT, 100, 0, heightWrites(100, 100), FG_YOFFSET, 65435},
        {FG_YOFFSET, 9000, 0, yOffsetWrites(9000, 2, 8190), FG_HEIGHT, 56535},
        {FG_HEIGHT, 56536, -6000, {}, 0, 0},
        {FG_HEIGHT, 8000, 0, heightWrites(8000, 2), FG_YOFFSET, 57535},
        {FG_YOFFSET, 57536, -6000, {}, 0, 0},
    };
    return steps;
}

using RegionTest = ImagePathTest;

// Catches a DRAM window off the 25-pixel grid or written to one set only, the stage's registers left out
// or written after the buffers, an x offset that keeps the old DRAM length, shading windows in pixels or
// without UpdateROI, y lengths written after the offsets, limits of another extent than 16288 and 65535,
// and a refusal that caches or writes.
TEST_P(RegionTest, RegionWritesBothDramSetsTheStageAndBothWindows) {
    run(regionSteps());
}

using FormatTest = ImagePathTest;

// Catches format words of another applet, Mono8 accepted, a timeout range off by one, the bit alignment
// or noise filter not written as they are, a phase accepted at its period, and a refusal that caches or
// writes.
TEST_P(FormatTest, FormatSelectorAndNoiseFilter) {
    const std::vector<Step> steps = {
        {FG_FORMAT, 21, 0, {{"OutputFormat_FG_FORMAT_SelectSource", 2}}, 0, 0},
        {FG_FORMAT, 1, 0, {{"OutputFormat_FG_FORMAT_SelectSource", 0}}, 0, 0},
        {FG_FORMAT, 3, 0, {{"OutputFormat_FG_FORMAT_SelectSource", 1}}, 0, 0},
        {FG_FORMAT, 8, -6000, {}, 0, 0},
        {FG_PIXELFORMAT, 257, -6000, {}, 0, 0},
        {FG_PIXELFORMAT, 258, 0, {}, 0, 0},
        {FG_BITALIGNMENT, 0, 0, {{"OutputFormat_FG_BITALIGNMENT_Value", 0}}, 0, 0},
        {FG_BITALIGNMENT, 2, -6000, {}, 0, 0},
        {FG_NOISEFILTER, 1, 0, {{"NoiseFilter_Select_Value", 1}}, 0, 0},
        {FG_NOISEFILTER, 2, -6000, {}, 0, 0},
        {FG_CXP_TRIGGER_PACKET_MODE, 1, 0, {{"Camera_Camera_TxTriggerPacketMode", 1}}, 0, 0},
        {FG_IMG_SELECT_PERIOD, 4, 0, {{"ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 4}}, 0, 0},
        {FG_IMG_SELECT, 5, -6000, {}, 0, 0},
        {FG_IMG_SELECT, 4, -6000, {}, 0, 0},
        {FG_IMG_SELECT, 3, 0, {{"ImageSelector_FG_IMG_SELECT_PHASE_Number", 3}}, 0, 0},
        {FG_TIMEOUT, 1, -6000, {}, 0, 0},
        {FG_TIMEOUT, 2147483647, -6000, {}, 0, 0},
    };
    run(steps);
    EXPECT_EQ(get<std::int32_t>(FG_PIXELDEPTH), 10);
}

INSTANTIATE_TEST_SUITE_P(Port, RegionTest, testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Port, FormatTest, testing::Values(0));

}  // namespace
}  // namespace helmsary_image_path_test
