// Elvanor's parameter tree through Fg_getParameterInfo after a start-up that skips the defaults: both
// ports alike but for the port, the roots and categories whose names hold '/', and spot rows.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"

namespace {

using namespace tarv::kit::fg;
using tarv::host::Applet;
using tarv::test_support::findNode;
using tarv::test_support::kSkipDefaults;
using tarv::test_support::startApplet;
using ElvanorTree = tarv::test_support::SimulatedBoardTest;

// Every node below a category, depth first; categories as their path joined by " > ".
void walk(const ParameterNode* node, const std::string& path, std::vector<const ParameterNode*>& nodes,
          std::vector<std::string>& categories) {
    if (node->kind != PARAMETER_NODE_CATEGORY) {
        nodes.push_back(node);
        return;
    }
    const std::string here = path.empty() ? node->name : path + " > " + node->name;
    categories.push_back(here);
    for (std::int32_t i = 0; i < node->value.category.childCount; ++i)
        walk(node->value.category.children[i], here, nodes, categories);
}

struct PortTree {
    std::vector<std::string> roots, categories;
    std::vector<const ParameterNode*> nodes;
};

PortTree treeOf(Applet& applet, std::int32_t port) {
    PortTree t;
    for (const ParameterNode* root = applet.parameterInfo(port); root != nullptr; root = root->next) {
        t.roots.emplace_back(root->name);
        walk(root, "", t.nodes, t.categories);
    }
    return t;
}

// Catches a root list in another order, a category name split at its '/', a missing or extra node, and a
// node of one port that differs from the other's in anything but the port.
TEST_F(ElvanorTree, BothPortsHoldTheSameTree) {
    const auto applet = startApplet(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    const PortTree port0 = treeOf(*applet, 0);
    const PortTree port1 = treeOf(*applet, 1);
    EXPECT_EQ(port0.roots,
              (std::vector<std::string>{"Miscellaneous", "Camera Simulator", "Output Format", "Processing",
                                        "Lookup Table", "White Balance", "Image Selector", "Overflow",
                                        "Digital I/O", "Image Trigger / Flash", "Line Trigger / ExSync",
                                        "Mirroring", "ROI", "CoaXPress"}));
    EXPECT_EQ(port0.categories.size(), 22u);
    EXPECT_NE(std::find(port0.categories.begin(), port0.categories.end(),
                        "Line Trigger / ExSync > Shaft Encoder A/B Filter"),
              port0.categories.end());
    EXPECT_NE(std::find(port0.categories.begin(), port0.categories.end(),
                        "Image Trigger / Flash > Image Trigger Input > Software Trigger"),
              port0.categories.end());
    ASSERT_EQ(port0.nodes.size(), 97u);
    EXPECT_EQ(port1.roots, port0.roots);
    EXPECT_EQ(port1.categories, port0.categories);
    ASSERT_EQ(port1.nodes.size(), 97u);
    for (std::size_t i = 0; i < port0.nodes.size(); ++i) {
        ParameterNode a = *port0.nodes[i];
        ParameterNode b = *port1.nodes[i];
        SCOPED_TRACE(a.fgName);
        EXPECT_EQ(a.port, 0);
        EXPECT_EQ(b.port, 1);
        EXPECT_STREQ(a.name, b.name);
        EXPECT_STREQ(a.fgName, b.fgName);
        EXPECT_EQ(std::string(a.unit), std::string(b.unit));
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.kind, b.kind);
        EXPECT_EQ(a.access, b.access);
        EXPECT_EQ(a.attribute, b.attribute);
        if (a.kind == PARAMETER_NODE_DOUBLE) {
            EXPECT_EQ(a.value.doubleValue.min, b.value.doubleValue.min);
            EXPECT_EQ(a.value.doubleValue.max, b.value.doubleValue.max);
        }
    }
}

// Catches the spot rows: the image-trigger sources ending with the software trigger, the single RGB pixel
// format and colour format, the exposure's own maximum, the FPGA DNA's 57 bits, and "µs" in another
// encoding than Windows-1252.
TEST_F(ElvanorTree, SpotRows) {
    const auto applet = startApplet(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    for (std::int32_t port : {0, 1}) {
        SCOPED_TRACE(port);
        ParameterNode* root = applet->parameterInfo(port);
        const ParameterNode* source = findNode(root, FG_IMGTRIGGERINSRC);
        ASSERT_NE(source, nullptr);
        ASSERT_EQ(source->value.enumeration.entryCount, 9);
        EXPECT_STREQ(source->value.enumeration.entryNames[8], "Software Trigger");
        EXPECT_EQ(source->value.enumeration.entryValues[8], -1);
        EXPECT_STREQ(source->value.enumeration.entryFgNames[8], "TRGINSOFTWARE");
        const ParameterNode* pixelFormat = findNode(root, FG_PIXELFORMAT);
        ASSERT_NE(pixelFormat, nullptr);
        ASSERT_EQ(pixelFormat->value.enumeration.entryCount, 1);
        EXPECT_EQ(pixelFormat->value.enumeration.entryValues[0], 1025);
        const ParameterNode* format = findNode(root, FG_FORMAT);
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->value.enumeration.entryCount, 1);
        EXPECT_EQ(format->access, 3);
        const ParameterNode* exposure = findNode(root, FG_LINEEXPOSURE);
        ASSERT_NE(exposure, nullptr);
        EXPECT_EQ(exposure->value.doubleValue.max, 1048.0);
        EXPECT_EQ(exposure->value.doubleValue.inc, 0.008);
        EXPECT_STREQ(exposure->unit, "\xB5s");
        const ParameterNode* dna = findNode(root, FG_SYSTEMMONITOR_FPGA_DNA);
        ASSERT_NE(dna, nullptr);
        EXPECT_EQ(dna->kind, PARAMETER_NODE_UINT64);
        EXPECT_EQ(dna->value.uint64Value.max, (std::uint64_t{1} << 57) - 1);
        const ParameterNode* timeout = findNode(root, FG_TIMEOUT);
        ASSERT_NE(timeout, nullptr);
        EXPECT_EQ(timeout->value.int32Value.max, 2147483646);
    }
}

}  // namespace
