// Kalmirot's parameter tree through Fg_getParameterInfo: port 0's roots and nodes, the empty ports 1 to 3,
// and its own rows (region limits, white balance, the three colour tables, the gain range, the Bayer and
// colour formats) checked field by field.
#include <cstdint>
#include <string>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/parameter_nodes.h"

namespace kalmirot_test {
namespace {

using namespace tarv::test_support::applet_suite;
using namespace tarv::kit::fg;
using tarv::test_support::nodesById;
using tarv::test_support::SpotNode;
using KalmirotTree = tarv::test_support::SimulatedBoardTest;

// Catches roots in another order (the newest first), white balance missing or shading and the noise
// filter left in, a node missing or made twice, and a tree on a port Kalmirot does not have.
TEST_F(KalmirotTree, PortZeroAloneHoldsTheTree) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = tarv::test_support::expectPortZeroAloneHoldsTheTree(
        *applet, {"Miscellaneous", "Camera Simulator", "Output Format", "Processing", "Lookup Table",
                  "White Balance", "Image Selector", "Overflow", "Trigger", "ROI", "CoaXPress"});
    EXPECT_EQ(nodes.size(), 128u);
}

const SpotNode kSpots[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16368, 16},
    // After start-up the region bounds each offset by the size in use (1024 x 1024).
    {FG_XOFFSET, 0, PARAMETER_NODE_INT32, "XOffset", 3, 2, "pixel", 0, 15344, 16},
    {FG_YOFFSET, 0, PARAMETER_NODE_INT32, "YOffset", 3, 2, "pixel", 0, 64511, 1},
    {FG_SCALINGFACTOR_GREEN, 0, PARAMETER_NODE_DOUBLE, "Green Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_SCALINGFACTOR_RED, 0, PARAMETER_NODE_DOUBLE, "Red Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_SCALINGFACTOR_BLUE, 0, PARAMETER_NODE_DOUBLE, "Blue Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, 1024, 2.220446049250313e-16},
    {FG_FORMAT, 0, PARAMETER_NODE_ENUM, "Output Format", 3, 1, "", 0, 0, 0},
    {FG_PIXELFORMAT, 0, PARAMETER_NODE_ENUM, "Pixel Format", 7, 1, "", 0, 0, 0},
    // Read-only in the frame-rate mode start-up leaves; its maximum the simulator's 2500 MHz.
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0, PARAMETER_NODE_DOUBLE, "Pixel Frequency", 1, 2, "MHz", 0, 2500,
     2.220446049250313e-16},
};

// Catches a spot row with another kind, display name, access, attribute, unit, limits or increment; the
// eight Bayer formats or three colour formats in another order; colour tables of another size or range.
TEST_F(KalmirotTree, SpotRows) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = nodesById(applet->parameterInfo(0));
    tarv::test_support::expectSpotNodes(nodes, kSpots);
    const auto& pixelFormats = nodes.at(FG_PIXELFORMAT)->value.enumeration;
    ASSERT_EQ(pixelFormats.entryCount, 8);
    const std::int32_t bayer[] = {785, 786, 801, 802, 817, 818, 833, 834};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(pixelFormats.entryValues[i], bayer[i]) << i;
    EXPECT_STREQ(pixelFormats.entryNames[1], "BayerGR10");
    const auto& formats = nodes.at(FG_FORMAT)->value.enumeration;
    ASSERT_EQ(formats.entryCount, 3);
    EXPECT_STREQ(formats.entryNames[1], "Color 30bit");
    EXPECT_STREQ(formats.entryFgNames[2], "FG_COL48");
    EXPECT_EQ(formats.entryValues[2], 6);
    const char* const lutNames[] = {"Red LUT Values", "Green LUT Values", "Blue LUT Values"};
    for (std::int32_t colour = 0; colour < 3; ++colour) {
        const ParameterNode& lut = *nodes.at(FG_LUT_VALUE_RED + colour);
        EXPECT_EQ(lut.kind, PARAMETER_NODE_INT32_ARRAY);
        EXPECT_STREQ(lut.name, lutNames[colour]);
        EXPECT_EQ(lut.value.int32Array.count, 1024);
        EXPECT_EQ(lut.value.int32Array.min, 0);
        EXPECT_EQ(lut.value.int32Array.max, 1023);
    }
    for (std::int32_t gone : {FG_NOISEFILTER, FG_LUT_VALUE, FG_SHADING_ENABLE})
        EXPECT_EQ(nodes.count(gone), 0u);
}

}  // namespace
}  // namespace kalmirot_test
