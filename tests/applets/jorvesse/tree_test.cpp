// Jorvesse's parameter tree after start-up, spot rows field by field: the overridden 8-bit rows, and what
// the post-tree start-up leaves (the simulator's 2500 MHz, the normalisation value read-only).
#include <cstdint>

#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/parameter_nodes.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::SpotNode;
using JorvesseTree = tarv::test_support::SimulatedBoardTest;

const SpotNode kSpots[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 64, 16384, 32},
    {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, PARAMETER_NODE_DOUBLE, "Gain Normalization Value", 1, 1, "", 0,
     255, 0.015625},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, PARAMETER_NODE_INT32,
     "Dead Pixel Interpolation Threshold", 7, 1, "", 0, 255, 1},
    {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, 256, 2.220446049250313e-16},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0, PARAMETER_NODE_DOUBLE, "Pixel Frequency", 1, 2, "MHz", 0, 2500,
     2.220446049250313e-16},
    {FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, PARAMETER_NODE_INT32, "Pattern Offset", 7, 2, "pixel value", 0,
     255, 1},
    {FG_TRIGGER_PULSEFORMGEN0_DELAY, 0, PARAMETER_NODE_DOUBLE, "Delay", 7, 1, "\xB5s", 0, 34000000, 0.016},
    {FG_SYSTEMMONITOR_FPGA_VCC_INT, 0, PARAMETER_NODE_DOUBLE, "FGPA Vcc Int", 1, 1, "V", -1000, 1000, 0},
};

// Catches an overridden row left at Helmsary's limits, the pixel-frequency maximum not Jorvesse's 2500 MHz
// after start-up, the normalisation value left writable, the one-entry pixel and output format lists
// longer, and the lookup table or channel arrays of another size.
TEST_F(JorvesseTree, SpotRowsAfterStartUp) {
    const auto applet = tarv::test_support::applet_suite::start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = tarv::test_support::nodesById(applet->parameterInfo(0));
    tarv::test_support::expectSpotNodes(nodes, kSpots);
    const auto& pixelFormats = nodes.at(FG_PIXELFORMAT)->value.enumeration;
    ASSERT_EQ(pixelFormats.entryCount, 1);
    EXPECT_STREQ(pixelFormats.entryNames[0], "Mono8");
    EXPECT_EQ(pixelFormats.entryValues[0], 257);
    const auto& formats = nodes.at(FG_FORMAT)->value.enumeration;
    ASSERT_EQ(formats.entryCount, 1);
    EXPECT_STREQ(formats.entryNames[0], "Gray 8bit");
    EXPECT_STREQ(formats.entryFgNames[0], "FG_GRAY");
    const auto& lut = nodes.at(FG_LUT_VALUE)->value.int32Array;
    EXPECT_EQ(lut.count, 256);
    EXPECT_EQ(lut.max, 255);
    EXPECT_EQ(nodes.at(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE)->value.doubleArray.count, 4);
    EXPECT_EQ(nodes.at(FG_SYSTEMMONITOR_FPGA_DNA)->value.uint64Value.max, (std::uint64_t{1} << 57) - 1);
}

}  // namespace
