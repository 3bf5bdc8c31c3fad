#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <set>
#include <stdexcept>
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
using kit_tree_test::BrelmontTree;
using kit_tree_test::childNamed;
using kit_tree_test::childrenOf;
using kit_tree_test::rootsInOrder;

std::vector<std::string> namesOf(const std::vector<const ParameterNode*>& nodes) {
    std::vector<std::string> names;
    for (const ParameterNode* n : nodes) names.emplace_back(n->name);
    return names;
}

std::vector<std::pair<std::string, std::int32_t>> entriesOf(const ParameterNode* node) {
    std::vector<std::pair<std::string, std::int32_t>> entries;
    for (int i = 0; i < node->value.enumeration.entryCount; ++i) {
        entries.emplace_back(node->value.enumeration.entryNames[i], node->value.enumeration.entryValues[i]);
    }
    return entries;
}

class BrelmontTreeTest : public ::testing::Test {
  protected:
    const ParameterNode* node(int port, std::int32_t id) const { return built.map.at(port).at(id); }
    BrelmontTree built;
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
    struct Row {
        std::int32_t id, min, max, inc, access, attribute;
        const char* unit;
    } rows[] = {
        {FG_WIDTH, 16, 16384, 16, 3, 2, "pixel"},
        {FG_YOFFSET, 0, 16777216, 1, 3, 2, "pixel"},
        {FG_TRIGGERIN_DOWNSCALE_PHASE, 0, -2, 1, 7, 2, ""},
        {FG_TIMEOUT, 2, 0x7FFFFFFE, 1, 7, 1, "seconds"},
        {FG_SENDSOFTWARETRIGGER, 1, 1, 1, 7, 2, "pulses"},
        {FG_APPLET_VERSION, 0, 0, 0, 1, 1, ""},
        {FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"},
    };
    for (int port = 0; port < 4; ++port) {
        for (const Row& r : rows) {
            const ParameterNode* n = node(port, r.id);
            SCOPED_TRACE(n->fgName);
            EXPECT_EQ(n->kind, PARAMETER_NODE_INT32);
            EXPECT_EQ(n->value.int32Value.min, r.min);
            EXPECT_EQ(n->value.int32Value.max, r.max);
            EXPECT_EQ(n->value.int32Value.inc, r.inc);
            EXPECT_EQ(n->access, r.access);
            EXPECT_EQ(n->attribute, r.attribute);
            ASSERT_NE(n->unit, nullptr);
            EXPECT_STREQ(n->unit, r.unit);
        }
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

// Catches an entry name copied past the 255 characters the buffer holds, and a row id without an FG name
// slipping through as a nameless node.
TEST(TreeBuilder, LongEntryNamesAreCutAndUnnamedIdsRefused) {
    const std::string longName(300, 'x');
    const tarv::kit::EnumerationEntry entries[] = {{longName.c_str(), 1, "FG_X"}};
    tarv::kit::TreeRow row{};
    row.category = "A/B";
    row.displayName = "Long";
    row.id = 77;
    row.kind = tarv::kit::NodeKind::Enumeration;
    row.access = 7;
    row.attribute = 1;
    row.unit = "";
    row.entries = entries;
    row.ports = tarv::kit::kEveryPort;
    const tarv::kit::TreeRow rows[] = {row};
    const tarv::kit::ParameterRow names[] = {{"FG_LONG", 77, "long"}};
    tarv::framework::ParameterInfoTree tree;
    FgQmWrapper::PortParameterMap map;
    tarv::kit::buildPortParameters(tree, map, {rows, names}, 0);
    ASSERT_NE(map.at(77), nullptr);
    EXPECT_EQ(std::string(map.at(77)->value.enumeration.entryNames[0]), std::string(255, 'x'));
    EXPECT_EQ(namesOf(rootsInOrder(tree, 0)), std::vector<std::string>{"A"});

    const tarv::kit::ParameterRow otherNames[] = {{"FG_OTHER", 78, "other"}};
    FgQmWrapper::PortParameterMap other;
    EXPECT_THROW(tarv::kit::buildPortParameters(tree, other, {rows, otherNames}, 1), std::logic_error);
}

// Catches a map that loses nodes or their order when the rows are not in id order, and of two rows with
// the same id keeps the first row's node (the last one made must stay, as when each row is entered in
// turn); a node whose texts are not the tables' own.
TEST(TreeBuilder, MapHoldsEachIdsLastNodeWhateverTheRowOrder) {
    auto rowIn = [](const char* name, std::int32_t id) {
        tarv::kit::TreeRow row{};
        row.category = "A";
        row.displayName = name;
        row.id = id;
        row.kind = tarv::kit::NodeKind::Int32;
        row.access = 3;
        row.unit = "px";
        row.ports = tarv::kit::kEveryPort;
        return row;
    };
    const tarv::kit::TreeRow rows[] = {rowIn("Thirty", 30), rowIn("Ten", 10), rowIn("Twenty", 20),
                                       rowIn("Ten again", 10), rowIn("Five", 5)};
    const tarv::kit::ParameterRow names[] = {
        {"FG_FIVE", 5, ""}, {"FG_TEN", 10, ""}, {"FG_TWENTY", 20, ""}, {"FG_THIRTY", 30, ""}};
    tarv::framework::ParameterInfoTree tree;
    FgQmWrapper::PortParameterMap map;
    tarv::kit::buildPortParameters(tree, map, {rows, names}, 2);
    std::vector<std::pair<std::int32_t, std::string>> inMap;
    for (const auto& [id, node] : map) inMap.emplace_back(id, node->name);
    EXPECT_EQ(inMap, (std::vector<std::pair<std::int32_t, std::string>>{
                         {5, "Five"}, {10, "Ten again"}, {20, "Twenty"}, {30, "Thirty"}}));
    EXPECT_EQ(map.at(20)->name, rows[2].displayName);
    EXPECT_EQ(map.at(20)->unit, rows[2].unit);
    EXPECT_EQ(namesOf(childrenOf(rootsInOrder(tree, 2).at(0))),
              (std::vector<std::string>{"Thirty", "Ten", "Twenty", "Ten again", "Five"}));
}

// Catches a category name that holds '/' split into levels when the applet joins its paths with another
// separator, a separator of more than one character cut wrongly, and an empty separator taken silently.
TEST(TreeBuilder, CategorySeparatorIsTheDefinitions) {
    auto rowIn = [](const char* category, const char* name, std::int32_t id) {
        tarv::kit::TreeRow row{};
        row.category = category;
        row.displayName = name;
        row.id = id;
        row.kind = tarv::kit::NodeKind::Int32;
        row.access = 7;
        row.attribute = 1;
        row.unit = "";
        row.ports = tarv::kit::kEveryPort;
        return row;
    };
    const tarv::kit::TreeRow rows[] = {
        rowIn("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Enable", 1),
        rowIn("Line Trigger / ExSync", "Mode", 2),
        rowIn("Digital I/O", "Output", 3),
    };
    const tarv::kit::ParameterRow names[] = {{"FG_A", 1, ""}, {"FG_B", 2, ""}, {"FG_C", 3, ""}};
    tarv::framework::ParameterInfoTree tree;
    FgQmWrapper::PortParameterMap map;
    tarv::kit::buildPortParameters(tree, map, {rows, names, " > "}, 0);
    const std::vector<const ParameterNode*> roots = rootsInOrder(tree, 0);
    ASSERT_EQ(namesOf(roots), (std::vector<std::string>{"Line Trigger / ExSync", "Digital I/O"}));
    EXPECT_EQ(namesOf(childrenOf(roots[0])), (std::vector<std::string>{"Shaft Encoder A/B Filter", "Mode"}));
    EXPECT_EQ(childrenOf(childNamed(roots[0], "Shaft Encoder A/B Filter")),
              (std::vector<const ParameterNode*>{map.at(1)}));

    FgQmWrapper::PortParameterMap other;
    EXPECT_THROW(tarv::kit::buildPortParameters(tree, other, {rows, names, ""}, 1), std::logic_error);
}

}  // namespace
