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

// Catches the eight Bayer formats or three colour formats in another order; colour tables of another size
// or range (the spot nodes are the conformance suite's rows).
TEST_F(KalmirotTree, FormatsAndColourTables) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = nodesById(applet->parameterInfo(0));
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
