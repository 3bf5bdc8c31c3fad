// Farrowin's parameter tree through Fg_getParameterInfo after a start-up that skips the defaults.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"

namespace {

using namespace tarv::kit::fg;
using tarv::test_support::kSkipDefaults;
using tarv::test_support::nodesById;
using tarv::test_support::rootNames;
using tarv::test_support::startApplet;
using FarrowinTree = tarv::test_support::SimulatedBoardTest;

// Catches a tree that keeps the white balance or the colour tables, a root list in another order, the
// gray formats in another order or with other values, and limits of Elvanor's 4-pixel step or 8-bit table.
TEST_F(FarrowinTree, BothPortsHoldTheGrayTree) {
    const auto applet = startApplet(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    for (const std::int32_t port : {0, 1}) {
        SCOPED_TRACE(port);
        const ParameterNode* root = applet->parameterInfo(port);
        // Unlike Elvanor's root list, this one has no "White Balance" root between "Lookup Table"
        // and "Image Selector"; the other roots keep the same order.
        EXPECT_EQ(rootNames(root),
                  (std::vector<std::string>{"Miscellaneous", "Camera Simulator", "Output Format",
                                            "Processing", "Lookup Table", "Image Selector", "Overflow",
                                            "Digital I/O", "Image Trigger / Flash", "Line Trigger / ExSync",
                                            "Mirroring", "ROI", "CoaXPress"}));
        // The 92 nodes match the 92 tree rows that the tables test builds for Farrowin's smallest
        // width.
        const std::map<std::int32_t, const ParameterNode*> nodes = nodesById(root);
        ASSERT_EQ(nodes.size(), 92u);
        // The gray tree must hold no gain or lookup-table node for a single colour channel.
        for (const std::int32_t id : {FG_SCALINGFACTOR_RED, FG_SCALINGFACTOR_BLUE, FG_SCALINGFACTOR_GREEN,
                                      FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE}) {
            EXPECT_EQ(nodes.count(id), 0u) << id;
        }
        const ParameterNode* pixelFormat = nodes.at(FG_PIXELFORMAT);
        // There are three gray pixel formats, and the last is Mono12 with value 259. That is the
        // value the output-format test turns into select word 2.
        ASSERT_EQ(pixelFormat->value.enumeration.entryCount, 3);
        EXPECT_STREQ(pixelFormat->value.enumeration.entryNames[2], "Mono12");
        EXPECT_EQ(pixelFormat->value.enumeration.entryValues[2], 259);
        const ParameterNode* format = nodes.at(FG_FORMAT);
        ASSERT_EQ(format->value.enumeration.entryCount, 4);
        // Values are copied in entry order, so the expected vector also pins the order 3, 21, 22,
        // 1. The fourth entry, value 1, is the one named FG_GRAY16.
        const std::vector<std::int32_t> formats(format->value.enumeration.entryValues,
                                                format->value.enumeration.entryValues + 4);
        EXPECT_EQ(formats, (std::vector<std::int32_t>{3, 21, 22, 1}));
        EXPECT_STREQ(format->value.enumeration.entryFgNames[3], "FG_GRAY16");
        const ParameterNode* width = nodes.at(FG_WIDTH);
        EXPECT_EQ(width->value.int32Value.min, 32);
        EXPECT_EQ(width->value.int32Value.max, 16384);
        EXPECT_EQ(width->value.int32Value.inc, 16);
        const ParameterNode* xOffset = nodes.at(FG_XOFFSET);
        // 16352 is the largest width minus the smallest, 16384 - 32, on the same 16-pixel step as
        // the width.
        EXPECT_EQ(xOffset->value.int32Value.max, 16352);
        EXPECT_EQ(xOffset->value.int32Value.inc, 16);
        EXPECT_EQ(nodes.at(FG_PROCESSING_GAIN)->value.doubleValue.max, 4096.0);
        // The table has 4096 entries from 0 to 4095, where a table of 8-bit values would stop at
        // 255. The node must also carry the port it was asked for.
        const ParameterNode* lut = nodes.at(FG_LUT_VALUE);
        EXPECT_EQ(lut->kind, PARAMETER_NODE_INT32_ARRAY);
        EXPECT_EQ(lut->value.int32Array.count, 4096);
        EXPECT_EQ(lut->value.int32Array.min, 0);
        EXPECT_EQ(lut->value.int32Array.max, 4095);
        EXPECT_EQ(lut->port, port);
    }
}

}  // namespace
