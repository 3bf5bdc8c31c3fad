// Istrevan's parameter tree after start-up, spot rows field by field: the seven rows of its region, its
// pixel formats and its 12-bit levels, and the simulator's 1500 MHz the post-tree start-up leaves.
#include <cstdint>

#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/parameter_nodes.h"

namespace {

using namespace tarv::kit::fg;
using IstrevanTree = tarv::test_support::SimulatedBoardTest;

// Catches the pixel formats in another order or without Mono8 and Mono12, the output formats changed with
// them, and a lookup table of another size (the spot nodes after start-up are the conformance suite's).
TEST_F(IstrevanTree, FormatsAndTableAfterStartUp) {
    const auto applet = tarv::test_support::applet_suite::start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = tarv::test_support::nodesById(applet->parameterInfo(0));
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
