#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tables/tables.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/tree_builder.h"
#include "tree_walk.h"

namespace {

using namespace tarv::kit::fg;
using kit_tree_test::allNodes;
using kit_tree_test::childNamed;
using kit_tree_test::childrenOf;
using kit_tree_test::entriesOf;
using kit_tree_test::namesOf;
using kit_tree_test::rootsInOrder;

// The conformance suite's fixture applet: one port, eleven rows under five root categories.
class FixtureTreeTest : public ::testing::Test {
  protected:
    FixtureTreeTest() {
        const tarv::kit::TreeTables tables{tarv::fixture::treeRows, tarv::fixture::parameterRegistry};
        tarv::kit::buildPortParameters(tree, map, tables, 0);
    }
    const ParameterNode* node(std::int32_t id) const { return map.at(id); }

    tarv::framework::ParameterInfoTree tree;
    FgQmWrapper::PortParameterMap map;
};

// Catches missing, extra or misordered root categories or children, nodes missing from the map or on
// another port, and nodes made for the registry names that have no tree row.
TEST_F(FixtureTreeTest, RootsChildrenAndMapFollowTheRows) {
    EXPECT_EQ(namesOf(rootsInOrder(tree, 0)), (std::vector<std::string>{"Camera", "ROI", "Image Selector",
                                                                        "Output Format", "Miscellaneous"}));
    EXPECT_EQ(namesOf(childrenOf(rootsInOrder(tree, 0)[1])),
              (std::vector<std::string>{"Width", "Height", "XOffset", "YOffset"}));
    int categories = 0;
    std::set<std::int32_t> ids;
    for (const ParameterNode* n : allNodes(tree, 0)) {
        EXPECT_EQ(n->port, 0);
        if (n->kind == PARAMETER_NODE_CATEGORY) {
            ++categories;
            continue;
        }
        EXPECT_EQ(n->exported, 1);
        EXPECT_EQ(map.at(n->id), n) << n->fgName;
        EXPECT_TRUE(ids.insert(n->id).second);
    }
    EXPECT_EQ(categories, 5);
    EXPECT_EQ(ids.size(), 11u);
    EXPECT_EQ(map.size(), 11u);
    for (const auto& row : tarv::fixture::parameterRegistry) {
        const auto found = map.find(row.id);
        if (row.id == FG_NR_OF_DMAS || row.id == FG_NR_OF_CAMS) {
            EXPECT_EQ(found, map.end()) << row.fgName;
        } else {
            ASSERT_NE(found, map.end()) << row.fgName;
            EXPECT_STREQ(found->second->fgName, row.fgName);
        }
    }
}

// Catches integer limits, increment, access, attribute or unit other than the row's (3 for the region and
// the format, 7 elsewhere), and enumeration entries out of table order.
TEST_F(FixtureTreeTest, NodesCarryTheirRowsValues) {
    const kit_tree_test::IntNodeRow rows[] = {
        {FG_WIDTH, 8, 4096, 8, 3, 2, "pixel"},        {FG_YOFFSET, 0, 3840, 1, 3, 2, "pixel"},
        {FG_XOFFSET, 0, 3584, 8, 3, 2, "pixel"},      {FG_IMG_SELECT, 0, 15, 1, 7, 1, "image"},
        {FG_TIMEOUT, 2, 1000000, 1, 7, 1, "seconds"},
    };
    for (const kit_tree_test::IntNodeRow& r : rows) kit_tree_test::expectIntNode(node(r.id), r);
    using Entries = std::vector<std::pair<std::string, std::int32_t>>;
    EXPECT_EQ(entriesOf(node(FG_BITALIGNMENT)), (Entries{{"Left Aligned", 1}, {"Right Aligned", 0}}));
    EXPECT_EQ(entriesOf(node(FG_CXP_TRIGGER_PACKET_MODE)),
              (Entries{{"Standard", 0}, {"Rising Edge Only", 1}}));
    EXPECT_EQ(entriesOf(node(FG_PIXELFORMAT)), (Entries{{"Mono8", 257}}));
    EXPECT_EQ(node(FG_FORMAT)->access, 3);
    EXPECT_EQ(node(FG_PIXELFORMAT)->access, 7);
    EXPECT_STREQ(node(FG_BITALIGNMENT)->value.enumeration.entryFgNames[1], "FG_RIGHT_ALIGNED");
    EXPECT_EQ(childNamed(rootsInOrder(tree, 0)[4], "Timeout"), node(FG_TIMEOUT));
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
