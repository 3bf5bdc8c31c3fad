// The region of interest: the region stage in front of the two DRAM buffers, which take lines on a
// 25-pixel grid, and the limits the tree follows.
#include <cstdint>
#include <string>
#include <vector>

#include "colour_fixture.h"

namespace kalmirot_colour_test {
namespace {

// An x offset: both DRAM lengths rewritten, the stage's offset, the DRAM base on the grid, then the phase
// of BayerGR8 at even offsets.
Writes xOffsetWrites(std::uint32_t length, std::uint32_t stage, std::uint32_t base) {
    return {{kXLength0, length}, {kXLength1, length},          {"ROI_X_Offset", stage},     {kXOffset0, base},
            {kXOffset1, base},   {"Bayer_White_BayerInit", 3}, {"Bayer_Bayer_BayerInit", 3}};
}

Writes widthWrites(std::uint32_t width, std::uint32_t length) {
    return {{"ROI_X_Length", width},
            {"Buffer_0_DRAM_A_0_XLength", length},
            {"Buffer_0_DRAM_A_1_XLength", length}};
}

// From the defaults (1024 x 1024 at 0, 0).
const std::vector<Step>& regionSteps() {
    static const std::vector<Step> steps = {
        // 1024 pixels from 0 span 41 grid steps.
        {FG_WIDTH, 1024, 0, widthWrites(1024, 1025), FG_XOFFSET, 15344},
        // 1024 + 32 - 25 = 1031, up to 1050 from the grid step 25.
        {FG_XOFFSET, 32, 0, xOffsetWrites(1050, 7, 25), FG_WIDTH, 16336},
        {FG_XOFFSET, 16, 0, xOffsetWrites(1050, 16, 0), FG_WIDTH, 16352},
        {FG_WIDTH, 24, -6000, {}, 0, 0},
        {FG_WIDTH, 40, -7080, {}, 0, 0},
        {FG_WIDTH, 16352, 0, widthWrites(16352, 16375), FG_XOFFSET, 16},
        {FG_WIDTH, 16368, -6000, {}, 0, 0},  // 16368 + 16 is beyond the buffers
        {FG_XOFFSET, 0, 0, xOffsetWrites(16375, 0, 0), FG_WIDTH, 16368},
        {FG_WIDTH, 16384, -6000, {}, 0, 0},
        {FG_WIDTH, 16368, 0, widthWrites(16368, 16375), FG_XOFFSET, 0},
        {FG_XOFFSET, 16, -6000, {}, 0, 0},
        {FG_HEIGHT, 1, -6000, {}, 0, 0},
        {FG_HEIGHT, 2, 0, {{kYLength0, 2}, {kYLength1, 2}}, FG_YOFFSET, 65533},
        {FG_YOFFSET, 65534, -6000, {}, 0, 0},
    };
    return steps;
}

using RegionTest = ColourTest;

// Catches the stage or one buffer left out, lengths off the 25-pixel grid or not rounded up, a stage
// offset that is not the distance from the grid step, the phase not following an x offset, bounds off
// by a step (32 .. 16368 - x in steps of 16), a refused value that writes, and maxima that do not follow.
TEST_P(RegionTest, StepsFromTheDefaults) {
    EXPECT_EQ(node(FG_XOFFSET).value.int32Value.max, 15344);
    EXPECT_EQ(node(FG_WIDTH).value.int32Value.max, 16368);
    run(regionSteps());
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH), 16368);
    EXPECT_EQ(get<std::int32_t>(FG_XOFFSET), 0);
    EXPECT_EQ(get<std::int32_t>(FG_HEIGHT), 2);
}

// Catches a failed phase write after an x offset that keeps the new offset (the buffers and the stage
// keep what they were given).
TEST_P(RegionTest, FailedPhaseRestoresTheOffset) {
    simulatedBoard().failSet(process(port(), "Bayer_White_BayerInit"), 1, kInjected);
    EXPECT_EQ(setInt(FG_XOFFSET, 32), kInjected);
    EXPECT_EQ(get<std::int32_t>(FG_XOFFSET), 0);
    EXPECT_EQ(reg("ROI_X_Offset"), 7u);
    EXPECT_EQ(node(FG_WIDTH).value.int32Value.max, 16368);
}

INSTANTIATE_TEST_SUITE_P(Port, RegionTest, testing::Values(0));

}  // namespace
}  // namespace kalmirot_colour_test
