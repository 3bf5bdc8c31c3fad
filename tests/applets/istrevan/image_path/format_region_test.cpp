// Istrevan's pixel formats through the 12-bit selector, output format, region of interest straight into
// its two DRAM sets (no region stage, no DRAM grid) and the two shading windows, image selector and noise
// filter.
#include <cstdint>
#include <string>
#include <vector>

#include "tarv/test_support/single_camera_image_path.h"

namespace istrevan_image_path_test {
namespace {

using namespace tarv::test_support::single_camera_image_path;

// An x offset: both DRAM sets' offsets, then the windows' (in units of 8); the lengths stay.
Writes xOffsetWrites(std::uint32_t x) {
    return join({{kXOffset0, x}, {kXOffset1, x}}, toWindows("XOffset", x / 8));
}

// A width: both DRAM sets' lengths, then the windows' (in units of 8).
Writes widthWrites(std::uint32_t width) {
    return join({{kXLength0, width}, {kXLength1, width}}, toWindows("XLength", width / 8));
}

using RegionTest = ImagePathTest;

// Catches a DRAM window put on a grid or written to one set only, a region-stage register written, an x
// offset that rewrites the DRAM lengths, shading windows in pixels or without UpdateROI, y lengths written
// after the offsets, limits of another extent than 16384 and 65535, and a refusal that caches or writes.
// From the defaults (1024 x 1024 at 0, 0); width 1024 at X offset 32 stands for the unreachable 1000.
TEST_P(RegionTest, RegionWritesBothDramSetsAndBothWindows) {
    run({
        {FG_WIDTH, 16, -6000, {}, 0, 0},
        {FG_WIDTH, 40, -7080, {}, 0, 0},
        {FG_HEIGHT, 1, -6000, {}, 0, 0},
        {FG_XOFFSET, 8, -7080, {}, 0, 0},
        {FG_XOFFSET, 32, 0, xOffsetWrites(32), FG_WIDTH, 16352},
        {FG_WIDTH, 1024, 0, widthWrites(1024), FG_XOFFSET, 15360},
        {FG_XOFFSET, 16, 0, xOffsetWrites(16), FG_WIDTH, 16368},
        {FG_WIDTH, 16384, -6000, {}, 0, 0},
        {FG_WIDTH, 16368, 0, widthWrites(16368), FG_XOFFSET, 16},
        {FG_XOFFSET, 32, -6000, {}, 0, 0},
        {FG_XOFFSET, 0, 0, xOffsetWrites(0), FG_WIDTH, 16384},
        {FG_WIDTH, 16384, 0, widthWrites(16384), FG_XOFFSET, 0},
        {FG_XOFFSET, 16, -6000, {}, 0, 0},
        {FG_YOFFSET, 1000, 0, yOffsetWrites(1000, 1024, 1000), FG_HEIGHT, 64535},
        {FG_HEIGHT, 8000, 0, heightWrites(8000, 7192), FG_YOFFSET, 57535},
        {FG_YOFFSET, 9000, 0, yOffsetWrites(9000, 2, 8190), FG_HEIGHT, 56535},
        {FG_HEIGHT, 56536, -6000, {}, 0, 0},
    });
}

using FormatTest = ImagePathTest;

// Catches a pixel format written as its own value or to another register, one of the three refused or
// another accepted, format words of another applet, the bit alignment or noise filter not written as they
// are, a phase accepted at its period, a pixel depth other than 12, and a refusal that caches or writes.
TEST_P(FormatTest, PixelFormatsFormatSelectorAndNoiseFilter) {
    const std::string selector = "12BitSelector_PixelFormat_SelectSource";
    run({
        {FG_PIXELFORMAT, 259, 0, {{selector, 2}}, 0, 0},
        {FG_PIXELFORMAT, 260, -6000, {}, 0, 0},
        {FG_PIXELFORMAT, 256, -6000, {}, 0, 0},
        {FG_PIXELFORMAT, 258, 0, {{selector, 1}}, 0, 0},
        {FG_PIXELFORMAT, 257, 0, {{selector, 0}}, 0, 0},
        {FG_FORMAT, 21, 0, {{"OutputFormat_FG_FORMAT_SelectSource", 2}}, 0, 0},
        {FG_FORMAT, 1, 0, {{"OutputFormat_FG_FORMAT_SelectSource", 0}}, 0, 0},
        {FG_FORMAT, 8, -6000, {}, 0, 0},
        {FG_BITALIGNMENT, 0, 0, {{"OutputFormat_FG_BITALIGNMENT_Value", 0}}, 0, 0},
        {FG_NOISEFILTER, 1, 0, {{"NoiseFilter_Select_Value", 1}}, 0, 0},
        {FG_IMG_SELECT_PERIOD, 4, 0, {{"ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 4}}, 0, 0},
        {FG_IMG_SELECT, 4, -6000, {}, 0, 0},
        {FG_IMG_SELECT, 3, 0, {{"ImageSelector_FG_IMG_SELECT_PHASE_Number", 3}}, 0, 0},
    });
    EXPECT_EQ(get<std::int32_t>(FG_PIXELDEPTH), 12);
}

INSTANTIATE_TEST_SUITE_P(Port, RegionTest, testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Port, FormatTest, testing::Values(0));

}  // namespace
}  // namespace istrevan_image_path_test
