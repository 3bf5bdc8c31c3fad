// Jorvesse's parameter tree after start-up, spot rows field by field: the overridden 8-bit rows, and what
// the post-tree start-up leaves (the simulator's 2500 MHz, the normalisation value read-only).
#include <cstdint>

#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/parameter_nodes.h"

namespace {

using namespace tarv::kit::fg;
using JorvesseTree = tarv::test_support::SimulatedBoardTest;

// Catches the one-entry pixel and output format lists longer, and the lookup table or channel arrays of
// another size (the spot nodes after start-up are the conformance suite's rows).
TEST_F(JorvesseTree, FormatsAndArraysAfterStartUp) {
    const auto applet = tarv::test_support::applet_suite::start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = tarv::test_support::nodesById(applet->parameterInfo(0));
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
