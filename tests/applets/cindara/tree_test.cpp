// Cindara's parameter tree through Fg_getParameterInfo: both ports' nodes, the roots, the trigger modes
// of each port and the FPGA DNA's 64-bit maximum (its spot rows are its conformance instance's).
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cindara/tables/tables.h"
#include "cindara_test_support.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"

namespace cindara_test {
namespace {

using namespace tarv::kit::fg;

void collect(const ParameterNode* node, std::map<std::int32_t, const ParameterNode*>& nodes) {
    if (node->kind != PARAMETER_NODE_CATEGORY) {
        nodes[node->id] = node;
        return;
    }
    for (std::int32_t i = 0; i < node->value.category.childCount; ++i)
        collect(node->value.category.children[i], nodes);
}

std::map<std::int32_t, const ParameterNode*> nodesOf(Applet& applet, std::int32_t port) {
    std::map<std::int32_t, const ParameterNode*> nodes;
    for (const ParameterNode* root = applet.parameterInfo(port); root != nullptr; root = root->next)
        collect(root, nodes);
    return nodes;
}

std::vector<std::string> rootsOf(Applet& applet, std::int32_t port) {
    std::vector<std::string> roots;
    for (const ParameterNode* root = applet.parameterInfo(port); root != nullptr; root = root->next)
        roots.emplace_back(root->name);
    return roots;
}

using CindaraTree = CindaraTest;

// Catches a port whose tree lacks an id of the table, holds another port's node, or holds more.
TEST_F(CindaraTree, EachPortHoldsTheTablesIdsAsItsOwnNodes) {
    const auto applet = start(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    std::set<std::int32_t> ids;
    for (const auto& row : tarv::cindara::treeRows) ids.insert(row.id);
    ASSERT_EQ(ids.size(), 128u);
    const auto port0 = nodesOf(*applet, 0);
    const auto port1 = nodesOf(*applet, 1);
    for (std::int32_t port : {0, 1}) {
        const auto& nodes = port == 0 ? port0 : port1;
        EXPECT_EQ(nodes.size(), 128u) << port;
        for (std::int32_t id : ids) {
            SCOPED_TRACE(::testing::Message() << "id " << id << " port " << port);
            const auto it = nodes.find(id);
            ASSERT_NE(it, nodes.end());
            EXPECT_EQ(it->second->port, port);
        }
    }
    EXPECT_NE(port0.at(FG_WIDTH), port1.at(FG_WIDTH));
}

// Catches the synchronized mode offered on port 0 (it has no slave-mode register) or missing on port 1.
TEST_F(CindaraTree, OnlyPortOneOffersTheSynchronizedMode) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const ParameterNode* port0 = nodesOf(*applet, 0).at(FG_AREATRIGGERMODE);
    const ParameterNode* port1 = nodesOf(*applet, 1).at(FG_AREATRIGGERMODE);
    EXPECT_EQ(port0->value.enumeration.entryCount, 3);
    ASSERT_EQ(port1->value.enumeration.entryCount, 4);
    EXPECT_STREQ(port1->value.enumeration.entryNames[3], "Synchronized");
    EXPECT_EQ(port1->value.enumeration.entryValues[3], 3);
    EXPECT_STREQ(port1->value.enumeration.entryFgNames[3], "ATM_SYNCHRONIZED");
}

// Catches roots in another order: the newest first, so the direct-access blocks lead when present and
// "CoaXPress" is always last.
TEST_F(CindaraTree, RootsNewestFirst) {
    struct Case {
        const char* variable;
        const char* firstRoot;
    };
    const Case cases[] = {{nullptr, "Miscellaneous"},
                          {"TARV_ENABLE_DRA", "Direct Register Access"},
                          {"TARV_ENABLE_DQMA", "Direct QM Access"}};
    const std::vector<std::string> fixed = {
        "Miscellaneous", "Camera Simulator",   "Output Format",  "Processing", "Lookup Table",
        "Noise Filter",  "Shading Correction", "Image Selector", "Overflow",   "Trigger",
        "ROI",           "CoaXPress"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstRoot);
        std::optional<ScopedEnvironment> env;
        if (c.variable != nullptr) env.emplace(c.variable, std::string("1"));
        const auto applet = start(kSkipDefaults);
        ASSERT_NE(applet, nullptr);
        for (std::int32_t port : {0, 1}) {
            std::vector<std::string> roots = rootsOf(*applet, port);
            ASSERT_FALSE(roots.empty());
            EXPECT_EQ(roots.front(), c.firstRoot);
            if (c.variable != nullptr) roots.erase(roots.begin());
            EXPECT_EQ(roots, fixed) << port;
        }
    }
}

// Catches the FPGA DNA's 57-bit maximum rounded or cut to 32 bits (the spot rows of the tree are the
// conformance instance's; their limits are doubles).
TEST_F(CindaraTree, FpgaDnaMaximum) {
    const auto applet = start(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    const auto port1 = nodesOf(*applet, 1);
    const ParameterNode& dna = *port1.at(FG_SYSTEMMONITOR_FPGA_DNA);
    EXPECT_EQ(dna.kind, PARAMETER_NODE_UINT64);
    EXPECT_EQ(dna.value.uint64Value.max, 0x1FFFFFFFFFFFFFFu);
}

}  // namespace
}  // namespace cindara_test
