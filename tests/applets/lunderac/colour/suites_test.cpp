// Lunderac's colour image path end to end on the Bayer applets' suites: twelve formats of 8, 10 and 12
// bits with the 12-bit selector (words 0, 1, 2), the region straight into the two DRAM buffers (no region
// stage; widths to 16384 with the x offset), three colour tables of 4096 entries.
#include "tarv/test_support/bayer_colour_suite.h"

namespace tarv::test_support::bayer_colour {
namespace {

Writes widthWrites(std::uint32_t width) {
    return {{kXLength0, width}, {kXLength1, width}};
}

// An x offset to both buffers, then the phase of BayerGR8 (x offsets are even).
Writes xOffsetWrites(std::uint32_t x, std::uint32_t phaseValue = 3) {
    return {{kXOffset0, x},
            {kXOffset1, x},
            {"Bayer_White_BayerInit", phaseValue},
            {"Bayer_Bayer_BayerInit", phaseValue}};
}

Writes heightWrites(std::uint32_t height) {
    return {{kYLength0, height}, {kYLength1, height}};
}

BayerColourApplet lunderac() {
    BayerColourApplet a{};
    a.name = "Lunderac";
    a.pixelDepth = 12;
    a.depthRegister = "12BitSelector_PixelFormat_SelectSource";
    a.otherAppletType = "Kalmirot";
    a.refusedFormats = {259, 836, 788, 0, -785};   // Mono12, beyond BayerBG12, a 16-bit GR
    a.formatsAtOddY = {{835, 3, 2}, {785, 1, 0}};  // BayerBG12, BayerGR8
    a.startMaxima = {16384, 65535, 15360, 64511};
    a.regionSteps = {
        {FG_WIDTH, 31, -6000, {}, 0, 0},
        {FG_WIDTH, 32, 0, widthWrites(32), FG_XOFFSET, 16352},
        {FG_WIDTH, 16392, -6000, {}, 0, 0},  // the bound before the step
        {FG_WIDTH, 1000, -7080, {}, 0, 0},
        {FG_XOFFSET, 16, 0, xOffsetWrites(16), FG_WIDTH, 16368},
        {FG_WIDTH, 16384, -6000, {}, 0, 0},  // 16384 + 16 is beyond the buffers
        {FG_XOFFSET, 8, -7080, {}, 0, 0},
        {FG_XOFFSET, 0, 0, xOffsetWrites(0), FG_WIDTH, 16384},
        {FG_WIDTH, 16384, 0, widthWrites(16384), FG_XOFFSET, 0},
        {FG_XOFFSET, 16, -6000, {}, 0, 0},
        {FG_WIDTH, 1024, 0, widthWrites(1024), FG_XOFFSET, 15360},
        {FG_XOFFSET, 15376, -6000, {}, 0, 0},
        {FG_XOFFSET, 15360, 0, xOffsetWrites(15360), FG_WIDTH, 1024},
        {FG_YOFFSET, -1, -6000, {}, 0, 0},
        {FG_HEIGHT, 1, -6000, {}, 0, 0},
        {FG_HEIGHT, 65535, 0, heightWrites(65535), FG_YOFFSET, 0},
        {FG_YOFFSET, 1, -6000, {}, 0, 0},
        {FG_HEIGHT, 2, 0, heightWrites(2), FG_YOFFSET, 65533},
        // BayerGR8 at an odd y offset.
        {FG_YOFFSET,
         65533,
         0,
         {{kYOffset0, 65533}, {kYOffset1, 65533}, {"Bayer_White_BayerInit", 1}, {"Bayer_Bayer_BayerInit", 1}},
         FG_HEIGHT,
         2},
    };
    a.xOffset32 = {kXOffset1, 32};
    a.curves = {
        // The square root of 1024/4095, times 4095, plus 0.5, truncated.
        {"gamma 2", {{FG_PROCESSING_GAMMA, 2.0}}, {{0, 0}, {1, 64}, {1024, 2048}, {4095, 4095}}},
        {"gain 0", {{FG_PROCESSING_GAIN, 0.0}}, {}, 0},
        {"offset 1", {{FG_PROCESSING_OFFSET, 1.0}}, {}, 4095},
        {"offset -1", {{FG_PROCESSING_OFFSET, -1.0}}, {}, 0},
        {"gain 2", {{FG_PROCESSING_GAIN, 2.0}}, {{1023, 2046}, {2047, 4094}, {2048, 4095}, {4095, 4095}}},
    };
    a.blockFirst = 4000;
    a.shortSection = 256;
    a.savedFormat = {835, 3, 2};  // BayerBG12 at an odd y offset
    return a;
}

INSTANTIATE_BAYER_COLOUR_SUITES(Lunderac, lunderac());

}  // namespace
}  // namespace tarv::test_support::bayer_colour
