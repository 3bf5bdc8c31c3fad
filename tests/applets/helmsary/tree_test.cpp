// Helmsary's parameter tree through Fg_getParameterInfo: spot rows checked field by field (the tree's shape
// is the set's suite's).
#include <cstdint>
#include <cstring>
#include <string>

#include "helmsary_test_support.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"

namespace helmsary_test {
namespace {

using namespace tarv::kit::fg;
using tarv::test_support::nodesById;

using HelmsaryTree = HelmsaryTest;

using tarv::test_support::SpotNode;

const SpotNode kSpots[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16288, 16},
    // After start-up the region bounds the X offset by the width in use: 16288 - 1024.
    {FG_XOFFSET, 0, PARAMETER_NODE_INT32, "XOffset", 3, 2, "pixel", 0, 15264, 16},
    {FG_HEIGHT, 0, PARAMETER_NODE_INT32, "Height", 3, 2, "pixel", 2, 65535, 1},
    {FG_TRIGGERIN_DEBOUNCE, 0, PARAMETER_NODE_DOUBLE, "Input Debounce", 7, 1, "\xB5s", 0.048, 1.512, 0.024},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, 0, PARAMETER_NODE_DOUBLE, "Signal Width", 7, 1, "\xB5s", 1, 34359738.36,
     0.016},
    // Read-only after start-up: the start mode is not the custom value.
    {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, PARAMETER_NODE_DOUBLE, "Gain Normalization Value", 1, 1, "", 0,
     1023, 0.000244140625},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, PARAMETER_NODE_INT32,
     "Dead Pixel Interpolation Threshold", 7, 1, "", 0, 1023, 1},
    {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, 1024, 2.220446049250313e-16},
    {FG_SHADING_APPLY_SETTINGS, 0, PARAMETER_NODE_ENUM, "Apply Settings ", 3, 1, "", 0, 0, 0},
    {FG_TRIGGEROUT_SELECT7, 0, PARAMETER_NODE_ENUM, "Output 7", 7, 1, "", 0, 0, 0},
    {FG_FILLLEVEL, 0, PARAMETER_NODE_INT32, "Buffer fill level", 1, 1, "%", 0, 100, 1},
};

// Catches a spot row with another kind, display name (trailing blanks kept), access, attribute, unit (the
// micro sign as the single byte 0xB5), limits or increment; the one Mono10 pixel format; the lookup table
// of 1024 entries up to 1023; the FPGA DNA as a 57-bit unsigned node.
TEST_F(HelmsaryTree, SpotRows) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = nodesById(applet->parameterInfo(0));
    tarv::test_support::expectSpotNodes(nodes, kSpots);
    const auto& pixelFormats = nodes.at(FG_PIXELFORMAT)->value.enumeration;
    ASSERT_EQ(pixelFormats.entryCount, 1);
    EXPECT_STREQ(pixelFormats.entryNames[0], "Mono10");
    EXPECT_EQ(pixelFormats.entryValues[0], 258);
    const auto& formats = nodes.at(FG_FORMAT)->value.enumeration;
    ASSERT_EQ(formats.entryCount, 3);
    EXPECT_STREQ(formats.entryFgNames[2], "FG_GRAY10");
    EXPECT_EQ(nodes.at(FG_AREATRIGGERMODE)->value.enumeration.entryCount, 3);
    const auto& lut = nodes.at(FG_LUT_VALUE)->value.int32Array;
    EXPECT_EQ(lut.count, 1024);
    EXPECT_EQ(lut.max, 1023);
    const ParameterNode& dna = *nodes.at(FG_SYSTEMMONITOR_FPGA_DNA);
    EXPECT_EQ(dna.kind, PARAMETER_NODE_UINT64);
    EXPECT_EQ(dna.value.uint64Value.max, (std::uint64_t{1} << 57) - 1);
    EXPECT_EQ(std::strlen(nodes.at(FG_TRIGGERIN_DEBOUNCE)->unit), 2u);
}

}  // namespace
}  // namespace helmsary_test
