// Istrevan's image path end to end: the single-camera area-scan image-path suites with Istrevan's record,
// and its own steps of the region's x side (straight into the DRAM buffers, without a region stage) and
// of its three pixel formats through the 12-bit selector.
#include <limits>

#include "tarv/test_support/single_camera_area/image_path_suite.h"

namespace area_image_path {
namespace {

// Twelve pixels per clock (1.5e9 pixels per second, reported as 1500 MHz), 12 bits. The defaults'
// simulator width 1024 is applied as 1032, a whole number of clocks.
AreaImagePath istrevan() {
    constexpr double kReported = 1500.0;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    return {"Istrevan",
            12,
            "Device1_Process0_12BitSelector_PixelFormat_SelectSource",  // FG_PIXELFORMAT comes first
            12,
            kReported,
            1032,
            {
                // Slots are x * 4 / 3 rounded, each worth 0.75 MHz; 4000 MHz has more slots than the
                // sequence: divisor 0. Below 0.375 MHz no slot is active: refused.
                {40.0, 0, 53, 37, 39.75},
                {40.5, 0, 54, 37, 40.5},
                {750.0, 0, 1000, 2, 750.0},
                {4000.0, 0, 5333, 0, 3999.75},
                {1500.0, 0, 2000, 1, kReported},
                {4000.5, -6000, -1, -1, kReported},
                {0.37, -6000, -1, -1, kReported},
                {kNaN, -6000, -1, -1, kReported},
                {0.38, 0, 1, 2000, 0.75},
            },
            54,
            1436781.6091954024,  // 1024 applied as 1032: 1500000000 / (1032 + 12)
            1453488.3720930233,  // 1020 kept: 1500000000 / (1020 + 12)
            64};
}

INSTANTIATE_TEST_SUITE_P(Istrevan, AreaRegionY, testing::Values(istrevan()));
INSTANTIATE_TEST_SUITE_P(Istrevan, AreaFormat, testing::Values(istrevan()));
INSTANTIATE_TEST_SUITE_P(Istrevan, AreaSimulator, testing::Values(istrevan()));
INSTANTIATE_TEST_SUITE_P(Istrevan, AreaLookupTable, testing::Values(istrevan()));
INSTANTIATE_TEST_SUITE_P(Istrevan, AreaPostTree, testing::Values(istrevan()));

// An x offset: both DRAM sets' offsets, then the windows' (in units of 8); the lengths stay.
Writes xOffsetWrites(std::uint32_t x) {
    return join({{kXOffset0, x}, {kXOffset1, x}}, toWindows("XOffset", x / 8));
}

// A width: both DRAM sets' lengths, then the windows' (in units of 8).
Writes widthWrites(std::uint32_t width) {
    return join({{kXLength0, width}, {kXLength1, width}}, toWindows("XLength", width / 8));
}

using IstrevanRegionX = StepTest;

// Catches a DRAM window put on a grid or written to one set only, a region-stage register written, an x
// offset that rewrites the DRAM lengths, shading windows in pixels or without UpdateROI, limits of another
// extent than 16384, and a refusal that caches or writes. From the defaults (1024 x 1024 at 0, 0).
TEST_P(IstrevanRegionX, WidthAndXOffsetGoStraightToTheDramSets) {
    run({
        {FG_WIDTH, 16, -6000, {}, 0, 0},
        {FG_WIDTH, 40, -7080, {}, 0, 0},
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
    });
}

using IstrevanPixelFormat = StepTest;

// Catches a pixel format written as its own value or to another register, one of the three refused or
// another accepted, and a refusal that caches or writes.
TEST_P(IstrevanPixelFormat, WrittenToTheTwelveBitSelector) {
    const std::string selector = "12BitSelector_PixelFormat_SelectSource";
    run({
        {FG_PIXELFORMAT, 259, 0, {{selector, 2}}, 0, 0},
        {FG_PIXELFORMAT, 260, -6000, {}, 0, 0},
        {FG_PIXELFORMAT, 256, -6000, {}, 0, 0},
        {FG_PIXELFORMAT, 258, 0, {{selector, 1}}, 0, 0},
        {FG_PIXELFORMAT, 257, 0, {{selector, 0}}, 0, 0},
    });
}

INSTANTIATE_TEST_SUITE_P(Istrevan, IstrevanRegionX, testing::Values(istrevan()));
INSTANTIATE_TEST_SUITE_P(Istrevan, IstrevanPixelFormat, testing::Values(istrevan()));

}  // namespace
}  // namespace area_image_path
