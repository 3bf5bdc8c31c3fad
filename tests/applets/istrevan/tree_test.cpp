// Istrevan's parameter tree after start-up, spot rows field by field: the seven rows of its region, its
// pixel formats and its 12-bit levels, and the simulator's 1500 MHz the post-tree start-up leaves.
#include <cstdint>

#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/parameter_nodes.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::SpotNode;
using IstrevanTree = tarv::test_support::SimulatedBoardTest;

const SpotNode kSpots[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16384, 16},
    // After start-up the region bounds the X offset by the width in use: 16384 - 1024.
    {FG_XOFFSET, 0, PARAMETER_NODE_INT32, "XOffset", 3, 2, "pixel", 0, 15360, 16},
    {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, PARAMETER_NODE_DOUBLE, "Gain Normalization Value", 1, 1, "", 0,
     4095, 0.000244140625},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, PARAMETER_NODE_INT32,
     "Dead Pixel Interpolation Threshold", 7, 1, "", 0, 4095, 1},
    {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, 4096, 2.220446049250313e-16},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0, PARAMETER_NODE_DOUBLE, "Pixel Frequency", 1, 2, "MHz", 0, 1500,
     2.220446049250313e-16},
};

// Catches a row left at Helmsary's limits, the X offset's maximum not following the width in use, the
// pixel-frequency maximum not 1500 MHz after start-up, the pixel formats in another order or without
// Mono8 and Mono12, the output formats changed with them, and a lookup table of another size.
TEST_F(IstrevanTree, SpotRowsAfterStartUp) {
    const auto applet = tarv::test_support::applet_suite::start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = tarv::test_support::nodesById(applet->parameterInfo(0));
    tarv::test_support::expectSpotNodes(nodes, kSpots);
    const auto& pixelFormats = nodes.at(FG_PIXELFORMAT)->value.enumeration;
    ASSERT_EQ(pixelFormats.entryCount, 3);
    const char* const names[] = {"Mono8", "Mono10", "Mono12"};
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(pixelFormats.entryNames[i], names[i]);
        EXPECT_STREQ(pixelFormats.entryFgNames[i], names[i]);
        EXPECT_EQ(pixelFormats.entryValues[i], 257 + i);
    }
    const auto& formats = nodes.at(FG_FORMAT)->value.enumeration;
    ASSERT_EQ(formats.entryCount, 3);
    EXPECT_STREQ(formats.entryNames[2], "Gray 10bit");
    const auto& lut = nodes.at(FG_LUT_VALUE)->value.int32Array;
    EXPECT_EQ(lut.count, 4096);
    EXPECT_EQ(lut.max, 4095);
}

}  // namespace
