// The parameter tree of a single-camera area-scan applet through Fg_getParameterInfo: port 0's roots,
// categories and nodes, the empty ports 1 to 3, and spot rows checked field by field, with the limits that
// follow the applet's bits and region. Instantiate AreaTree with the applet's record.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "area_test.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"

namespace area_suite {

using AreaTree = AreaTest;

// Categories and parameter nodes below a category, counted once each.
inline void countNodes(const ParameterNode* node, int& categories, int& parameters) {
    if (node->kind != PARAMETER_NODE_CATEGORY) {
        ++parameters;
        return;
    }
    ++categories;
    for (std::int32_t i = 0; i < node->value.category.childCount; ++i)
        countNodes(node->value.category.children[i], categories, parameters);
}

// Catches roots in another order (the newest first: "Miscellaneous" leads, "CoaXPress" ends), a category
// made twice or missing, a node of the table missing or made twice, and a tree on a port the applet does
// not have.
TEST_P(AreaTree, PortZeroAloneHoldsTheTree) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const ParameterNode* first = applet->parameterInfo(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(tarv::test_support::rootNames(first),
              (std::vector<std::string>{"Miscellaneous", "Camera Simulator", "Output Format", "Processing",
                                        "Lookup Table", "Noise Filter", "Shading Correction",
                                        "Image Selector", "Overflow", "Trigger", "ROI", "CoaXPress"}));
    int categories = 0;
    int parameters = 0;
    for (const ParameterNode* root = first; root != nullptr; root = root->next)
        countNodes(root, categories, parameters);
    EXPECT_EQ(categories, 27);
    EXPECT_EQ(parameters, 132);
    EXPECT_EQ(tarv::test_support::nodesById(first).size(), 132u);
    for (std::int32_t port : {1, 2, 3}) EXPECT_EQ(applet->parameterInfo(port), nullptr) << port;
}

// Catches a spot row with another kind, display name (trailing blanks kept), access, attribute, unit (the
// micro sign as the single byte 0xB5), limits or increment; limits of the region or of the gray levels
// that are not the applet's; its pixel formats; the lookup table's entries; the FPGA DNA as a 57-bit
// unsigned node.
TEST_P(AreaTree, SpotRows) {
    using tarv::test_support::SpotNode;
    const std::int32_t levels = area().levelMax();
    const SpotNode spots[] = {
        {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, static_cast<double>(area().widthMax),
         16},
        // After start-up the region bounds the X offset by the width in use (1024).
        {FG_XOFFSET, 0, PARAMETER_NODE_INT32, "XOffset", 3, 2, "pixel", 0, area().widthMax - 1024.0, 16},
        {FG_HEIGHT, 0, PARAMETER_NODE_INT32, "Height", 3, 2, "pixel", 2, 65535, 1},
        {FG_TRIGGERIN_DEBOUNCE, 0, PARAMETER_NODE_DOUBLE, "Input Debounce", 7, 1, "\xB5s", 0.048, 1.512,
         0.024},
        {FG_TRIGGER_PULSEFORMGEN3_WIDTH, 0, PARAMETER_NODE_DOUBLE, "Signal Width", 7, 1, "\xB5s", 1, 68000000,
         0.016},
        // Read-only after start-up: the start mode is not the custom value.
        {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, PARAMETER_NODE_DOUBLE, "Gain Normalization Value", 1, 1, "",
         0, static_cast<double>(levels), 0.000244140625},
        {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, PARAMETER_NODE_INT32,
         "Dead Pixel Interpolation Threshold", 7, 1, "", 0, static_cast<double>(levels), 1},
        {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, levels + 1.0,
         2.220446049250313e-16},
        {FG_SHADING_APPLY_SETTINGS, 0, PARAMETER_NODE_ENUM, "Apply Settings ", 3, 1, "", 0, 0, 0},
        {FG_TRIGGEROUT_SELECT7, 0, PARAMETER_NODE_ENUM, "Output 7", 7, 1, "", 0, 0, 0},
        {FG_FILLLEVEL, 0, PARAMETER_NODE_INT32, "Buffer fill level", 1, 1, "%", 0, 100, 1},
    };
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = tarv::test_support::nodesById(applet->parameterInfo(0));
    for (const SpotNode& s : spots) {
        SCOPED_TRACE(::testing::Message() << "id " << s.id);
        ASSERT_EQ(nodes.count(s.id), 1u);
        tarv::test_support::expectSpotNode(*nodes.at(s.id), s);
    }
    const auto& pixelFormats = nodes.at(FG_PIXELFORMAT)->value.enumeration;
    std::vector<std::pair<std::string, std::int32_t>> entries;
    for (std::int32_t i = 0; i < pixelFormats.entryCount; ++i)
        entries.emplace_back(pixelFormats.entryNames[i], pixelFormats.entryValues[i]);
    EXPECT_EQ(entries, area().pixelFormats);
    const auto& formats = nodes.at(FG_FORMAT)->value.enumeration;
    ASSERT_EQ(formats.entryCount, 3);
    EXPECT_STREQ(formats.entryFgNames[2], "FG_GRAY10");
    EXPECT_EQ(nodes.at(FG_AREATRIGGERMODE)->value.enumeration.entryCount, 3);
    const auto& lut = nodes.at(FG_LUT_VALUE)->value.int32Array;
    EXPECT_EQ(lut.count, levels + 1);
    EXPECT_EQ(lut.max, levels);
    const ParameterNode& dna = *nodes.at(FG_SYSTEMMONITOR_FPGA_DNA);
    EXPECT_EQ(dna.kind, PARAMETER_NODE_UINT64);
    EXPECT_EQ(dna.value.uint64Value.max, (std::uint64_t{1} << 57) - 1);
    EXPECT_EQ(std::strlen(nodes.at(FG_TRIGGERIN_DEBOUNCE)->unit), 2u);
}

}  // namespace area_suite
