// Brelmont's parameter tree as the kit's engine builds it from its rows: the roots, categories and node
// counts of every port, child order, names against the registry, spot rows of every node kind, enumeration
// entries and port 0's area trigger mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "brelmont/tables/tables.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/tree_builder.h"
#include "tree_walk.h"

namespace {

using namespace tarv::brelmont;
using namespace tarv::kit::fg;
using kit_tree_test::allNodes;
using kit_tree_test::childNamed;
using kit_tree_test::childrenOf;
using kit_tree_test::entriesOf;
using kit_tree_test::namesOf;
using kit_tree_test::rootsInOrder;

// Brelmont's four ports built by the kit's engine, FG_ nodes only.
class BrelmontTreeTest : public ::testing::Test {
  protected:
    BrelmontTreeTest() {
        const tarv::kit::TreeTables tables{treeRows, parameterRegistry};
        for (int port = 0; port < 4; ++port)
            tarv::kit::buildPortParameters(built.tree, built.map[port], tables, port);
    }
    const ParameterNode* node(int port, std::int32_t id) const { return built.map.at(port).at(id); }
    struct {
        tarv::framework::ParameterInfoTree tree;
        FgQmWrapper::ParameterMap map;
    } built;
};

// Catches a port with missing, extra or misordered root categories, categories made twice (the two
// "Statistics" must stay two), nodes missing from the map, or a node shared between ports.
TEST_F(BrelmontTreeTest, EveryPortHasTenRootsTwentyTwoCategoriesAnd106Nodes) {
    std::set<const ParameterNode*> seen;
    for (int port = 0; port < 4; ++port) {
        SCOPED_TRACE(port);
        EXPECT_EQ(namesOf(rootsInOrder(built.tree, port)),
                  (std::vector<std::string>{"CoaXPress", "ROI", "Trigger", "Overflow", "Image Selector",
                                            "Lookup Table", "Processing", "Output Format", "Camera Simulator",
                                            "Miscellaneous"}));
        int categories = 0;
        int parameters = 0;
        for (const ParameterNode* n : allNodes(built.tree, port)) {
            EXPECT_EQ(n->port, port);
            if (n->kind == PARAMETER_NODE_CATEGORY) {
                ++categories;
                continue;
            }
            ++parameters;
            EXPECT_EQ(n->exported, 1);
            EXPECT_EQ(built.map.at(port).at(n->id), n) << n->fgName;
            EXPECT_TRUE(seen.insert(n).second);
        }
        EXPECT_EQ(categories, 22);
        EXPECT_EQ(parameters, 106);
        EXPECT_EQ(built.map.at(port).size(), 106u);
    }
}

// Catches subcategories and nodes made in the wrong order inside their parent.
TEST_F(BrelmontTreeTest, ChildOrderFollowsTheRows) {
    const ParameterNode* trigger = rootsInOrder(built.tree, 2)[2];
    EXPECT_EQ(
        namesOf(childrenOf(trigger)),
        (std::vector<std::string>{"Trigger Input", "Sequencer", "Queue", "Pulse Form Generator 0",
                                  "Pulse Form Generator 1", "Camera Out Signal Mapping", "Digital Output",
                                  "Area Trigger Mode", "Trigger State", "Frames/Sec"}));
    EXPECT_EQ(namesOf(childrenOf(childNamed(trigger, "Trigger Input"))),
              (std::vector<std::string>{"External", "Software Trigger", "Statistics"}));
    EXPECT_EQ(namesOf(childrenOf(childNamed(trigger, "Digital Output"))),
              (std::vector<std::string>{"Statistics", "Output 0", "Output 1"}));
    EXPECT_EQ(
        namesOf(childrenOf(rootsInOrder(built.tree, 2)[5])),
        (std::vector<std::string>{"Applet Properties", "Type", "LUT Values", "Load File", "Save File"}));
}

// Catches every node's FG name or id disagreeing with the registry, and nodes for the seven registry names
// the tree leaves out.
TEST_F(BrelmontTreeTest, NamesAndIdsAreTheRegistrys) {
    std::set<std::int32_t> absent;
    for (const auto& row : parameterRegistry) {
        const auto found = built.map.at(1).find(row.id);
        if (found == built.map.at(1).end()) {
            absent.insert(row.id);
            continue;
        }
        EXPECT_STREQ(found->second->fgName, row.fgName);
    }
    EXPECT_EQ(absent, (std::set<std::int32_t>{FG_TRANSFER_LEN, FG_NR_OF_PROCESSES, FG_NR_OF_DMAS,
                                              FG_NR_OF_CAMS, FG_DMA_PORT, FG_CAM_PORT, FG_APC_STOP_TIMEOUT}));
}

// Catches integer limits passed with the wrong width or sign (0xFFFFFFFE as its 32-bit pattern), the wrong
// access (3 for the region and the format) or a unit given as a missing text.
TEST_F(BrelmontTreeTest, IntegerSpotRows) {
    const kit_tree_test::IntNodeRow rows[] = {
        {FG_WIDTH, 16, 16384, 16, 3, 2, "pixel"},
        {FG_YOFFSET, 0, 16777216, 1, 3, 2, "pixel"},
        {FG_TRIGGERIN_DOWNSCALE_PHASE, 0, -2, 1, 7, 2, ""},
        {FG_TIMEOUT, 2, 0x7FFFFFFE, 1, 7, 1, "seconds"},
        {FG_SENDSOFTWARETRIGGER, 1, 1, 1, 7, 2, "pulses"},
        {FG_APPLET_VERSION, 0, 0, 0, 1, 1, ""},
        {FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"},
    };
    for (int port = 0; port < 4; ++port) {
        for (const kit_tree_test::IntNodeRow& r : rows) kit_tree_test::expectIntNode(node(port, r.id), r);
    }
}

// Catches double limits rounded on the way (the trigger-rate minimum is one step below 10^9 / 2^35), the
// micro sign written as UTF-8, and arrays, 64-bit and text nodes with the wrong counts or texts.
TEST_F(BrelmontTreeTest, DoubleArrayUInt64AndTextSpotRows) {
    const ParameterNode* rate = node(3, FG_TRIGGER_FRAMESPERSECOND);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &rate->value.doubleValue.min, sizeof bits);
    EXPECT_EQ(bits, 0x3F9DCD64FFFFFFFFu);
    EXPECT_EQ(rate->value.doubleValue.max, 12500000.0);
    EXPECT_EQ(rate->value.doubleValue.inc, std::numeric_limits<double>::epsilon());
    EXPECT_STREQ(rate->unit, "Hz");

    for (std::int32_t id :
         {FG_TRIGGERIN_DEBOUNCE, FG_TRIGGER_PULSEFORMGEN0_DELAY, FG_TRIGGER_PULSEFORMGEN1_WIDTH}) {
        EXPECT_EQ(std::string(node(0, id)->unit), std::string("\xB5s")) << id;
    }
    const ParameterNode* debounce = node(1, FG_TRIGGERIN_DEBOUNCE);
    EXPECT_EQ(debounce->value.doubleValue.min, 0.048);
    EXPECT_EQ(debounce->value.doubleValue.max, 1.512);
    EXPECT_EQ(debounce->value.doubleValue.inc, 0.024);

    const ParameterNode* lut = node(2, FG_LUT_VALUE);
    EXPECT_EQ(lut->kind, PARAMETER_NODE_INT32_ARRAY);
    EXPECT_EQ(lut->value.int32Array.count, 256);
    EXPECT_EQ(lut->value.int32Array.min, 0);
    EXPECT_EQ(lut->value.int32Array.max, 255);

    for (std::int32_t id : {FG_SYSTEMMONITOR_CHANNEL_CURRENT, FG_SYSTEMMONITOR_CHANNEL_VOLTAGE}) {
        const ParameterNode* channels = node(3, id);
        EXPECT_EQ(channels->kind, PARAMETER_NODE_DOUBLE_ARRAY);
        EXPECT_EQ(channels->value.doubleArray.count, 4);
        EXPECT_EQ(channels->value.doubleArray.min, -100000.0);
        EXPECT_EQ(channels->value.doubleArray.max, 100000.0);
        EXPECT_EQ(channels->access, 1);
    }

    const ParameterNode* dna = node(0, FG_SYSTEMMONITOR_FPGA_DNA);
    EXPECT_EQ(dna->kind, PARAMETER_NODE_UINT64);
    EXPECT_EQ(dna->value.uint64Value.max, 0x1FFFFFFFFFFFFFFu);
    EXPECT_EQ(dna->value.uint64Value.inc, 0u);

    EXPECT_STREQ(node(1, FG_LUT_CUSTOM_FILE)->value.string.text, "*.lut");
    EXPECT_STREQ(node(1, FG_HAP_FILE)->value.string.text, "*.hap");
    EXPECT_STREQ(node(1, FG_APPLET_ID)->value.string.text, "");
    EXPECT_STREQ(node(1, FG_SYSTEMMONITOR_BOARD_POWER)->unit, "W");
}

// Catches entries out of table order or with the wrong values, and the single-entry tables.
TEST_F(BrelmontTreeTest, EnumerationEntriesKeepTableOrder) {
    using Entries = std::vector<std::pair<std::string, std::int32_t>>;
    EXPECT_EQ(entriesOf(node(0, FG_LUT_TYPE)), (Entries{{"Processor", 3}, {"User file", 0}}));
    EXPECT_EQ(entriesOf(node(2, FG_TRIGGERIN_POLARITY)), (Entries{{"Low Active", 1}, {"High Active", 0}}));
    EXPECT_EQ(entriesOf(node(1, FG_PIXELFORMAT)), (Entries{{"Mono8", 257}}));
    EXPECT_EQ(entriesOf(node(3, FG_FORMAT)), (Entries{{"Gray 8bit", 3}}));
    EXPECT_EQ(node(3, FG_FORMAT)->access, 3);
    std::vector<std::int32_t> gpoValues;
    for (const auto& entry : entriesOf(node(1, FG_TRIGGERCAMERA_GPO0))) gpoValues.push_back(entry.second);
    EXPECT_EQ(gpoValues, (std::vector<std::int32_t>{0, 1, 4, 5, 6, 7, 10, 11}));
    for (std::int32_t id : {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
                            FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR}) {
        EXPECT_EQ(entriesOf(node(2, id)), (Entries{{"Apply", 1}})) << id;
    }
}

// Catches port 0 getting the synchronized trigger mode (it has no port to follow) or ports 1 to 3 losing it.
TEST_F(BrelmontTreeTest, Port0AreaTriggerModeHasNoSynchronizedEntry) {
    using Entries = std::vector<std::pair<std::string, std::int32_t>>;
    EXPECT_EQ(entriesOf(node(0, FG_AREATRIGGERMODE)),
              (Entries{{"Generator", 1}, {"External", 2}, {"Software", 4}}));
    for (int port = 1; port < 4; ++port) {
        const ParameterNode* mode = node(port, FG_AREATRIGGERMODE);
        EXPECT_EQ(entriesOf(mode),
                  (Entries{{"Generator", 1}, {"External", 2}, {"Software", 4}, {"Synchronized", 3}}));
        EXPECT_STREQ(mode->value.enumeration.entryFgNames[3], "ATM_SYNCHRONIZED");
    }
}

}  // namespace
