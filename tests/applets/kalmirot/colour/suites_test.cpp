// Kalmirot's colour image path end to end on the Bayer applets' suites: eight formats of 8 and 10 bits
// with the 10-bit switch, the region stage in front of two DRAM buffers that take lines on a 25-pixel grid
// (widths to 16368 with the x offset), three colour tables of 1024 entries.
#include "tarv/test_support/bayer_colour_suite.h"

namespace tarv::test_support::bayer_colour {
namespace {

// An x offset: both DRAM lengths rewritten, the stage's offset, the DRAM base on the grid, then the phase
// of BayerGR8 at even offsets.
Writes xOffsetWrites(std::uint32_t length, std::uint32_t stage, std::uint32_t base) {
    return {{kXLength0, length}, {kXLength1, length},          {"ROI_X_Offset", stage},     {kXOffset0, base},
            {kXOffset1, base},   {"Bayer_White_BayerInit", 3}, {"Bayer_Bayer_BayerInit", 3}};
}

Writes widthWrites(std::uint32_t width, std::uint32_t length) {
    return {{"ROI_X_Length", width}, {kXLength0, length}, {kXLength1, length}};
}

BayerColourApplet kalmirot() {
    BayerColourApplet a{};
    a.name = "Kalmirot";
    a.pixelDepth = 10;
    a.depthRegister = "To10Bit_Enable10Bit_SelectSource";
    a.otherAppletType = "Lunderac";
    a.refusedFormats = {787, 257, 0, 835, -785};
    a.formatsAtOddY = {{802, 0, 1}, {785, 1, 0}};  // BayerRG10, BayerGR8
    a.startMaxima = {16368, 65535, 15344, 64511};
    a.regionSteps = {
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
    a.xOffset32 = {"ROI_X_Offset", 7};
    // Gain 2 reaches 1022 at 511 and the top from 512.
    a.curves = {
        {"gain 2", {{FG_PROCESSING_GAIN, 2.0}}, {{255, 510}, {511, 1022}, {512, 1023}, {1023, 1023}}}};
    a.blockFirst = 1000;
    a.shortSection = 512;
    a.savedFormat = {818, 2, 1};  // BayerGB10 at an odd y offset
    return a;
}

INSTANTIATE_BAYER_COLOUR_SUITES(Kalmirot, kalmirot());

}  // namespace
}  // namespace tarv::test_support::bayer_colour
