// Helmsary's image path end to end: the single-camera area-scan image-path suites with Helmsary's record,
// and its own steps of the region's x side (the region stage on the 25-pixel DRAM grid) and of its one
// pixel format.
#include <limits>

#include "tarv/test_support/single_camera_area/image_path_suite.h"

namespace area_image_path {
namespace {

const std::string kStageXLength = "ROI_X_Length", kStageXOffset = "ROI_X_Offset";

// Sixteen pixels per clock (just under 2e9 pixels per second, reported just under 2000 MHz), 10 bits.
AreaImagePath helmsary() {
    constexpr double kReported = 1999.9999999999998;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    return {"Helmsary",
            10,
            "Device1_Process0_Camera_Camera_TxTriggerPacketMode",  // the pixel format is only kept
            16,
            kReported,
            1024,
            {
                // 40.3 MHz rounds to 40 slots; 4000 MHz has twice the sequence's slots: divisor 0.
                {40.3, 0, 40, 50, 40.0},
                {4000.0, 0, 4000, 0, 3999.9999999999995},
                {2000.0, 0, 2000, 1, kReported},
                {4000.5, -6000, -1, -1, kReported},
                {0.4, -6000, -1, -1, kReported},
                {kNaN, -6000, -1, -1, kReported},
            },
            40,
            1923076.9230769228,  // 1999999999.9999998 / (1024 + 16)
            1923076.9230769228,  // 1020 applied as 1024
            32};
}

INSTANTIATE_TEST_SUITE_P(Helmsary, AreaRegionY, testing::Values(helmsary()));
INSTANTIATE_TEST_SUITE_P(Helmsary, AreaFormat, testing::Values(helmsary()));
INSTANTIATE_TEST_SUITE_P(Helmsary, AreaSimulator, testing::Values(helmsary()));
INSTANTIATE_TEST_SUITE_P(Helmsary, AreaLookupTable, testing::Values(helmsary()));
INSTANTIATE_TEST_SUITE_P(Helmsary, AreaPostTree, testing::Values(helmsary()));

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

using HelmsaryRegionX = StepTest;

// Catches a DRAM window off the 25-pixel grid or written to one set only, the stage's registers left out
// or written after the buffers, an x offset that keeps the old DRAM length, shading windows in pixels or
// without UpdateROI, limits of another extent than 16288, and a refusal that caches or writes. From the
// defaults (1024 x 1024 at 0, 0).
TEST_P(HelmsaryRegionX, WidthAndXOffsetWriteTheStageAndTheDramGrid) {
    run({
        {FG_WIDTH, 16, -6000, {}, 0, 0},
        {FG_WIDTH, 40, -7080, {}, 0, 0},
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
    });
}

using HelmsaryPixelFormat = StepTest;

// Catches Mono8 accepted, or the one pixel format written anywhere.
TEST_P(HelmsaryPixelFormat, OnlyMono10IsKept) {
    run({
        {FG_PIXELFORMAT, 257, -6000, {}, 0, 0},
        {FG_PIXELFORMAT, 258, 0, {}, 0, 0},
    });
}

INSTANTIATE_TEST_SUITE_P(Helmsary, HelmsaryRegionX, testing::Values(helmsary()));
INSTANTIATE_TEST_SUITE_P(Helmsary, HelmsaryPixelFormat, testing::Values(helmsary()));

}  // namespace
}  // namespace area_image_path
