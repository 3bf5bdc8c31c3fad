// kit::withChanges: an applet's table made from another's rows with a few fields changed.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "brelmont/tables/tree.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/tree.h"
#include "tarv/test_support/parameter_nodes.h"
#include "tree_walk.h"

namespace {

using tarv::kit::change;
using tarv::kit::TreeRow;
using tarv::kit::withChanges;
using namespace tarv::kit::fg;

// A kit row group changed at compile time: only the line gap's maximum changes.
constexpr auto kSlowerSimulator =
    withChanges(tarv::kit::rows::cameraSimulatorTree, change(FG_CAMERASIMULATOR_LINE_GAP, &TreeRow::intMax, 7));
constexpr bool onlyTheLineGapChanged() {
    const auto& original = tarv::kit::rows::cameraSimulatorTree;
    for (std::size_t i = 0; i < kSlowerSimulator.size(); ++i) {
        const std::int64_t expected = original[i].id == FG_CAMERASIMULATOR_LINE_GAP ? 7 : original[i].intMax;
        if (kSlowerSimulator[i].id != original[i].id || kSlowerSimulator[i].intMax != expected) return false;
    }
    return true;
}
// Catches a change applied to another row, or lost, in the constant evaluation.
static_assert(onlyTheLineGapChanged());

// Catches a change landing on another field or row, rows reordered, or the change lost on its way into
// the built tree: Brelmont's rows with two limits changed build, on every port, a tree that differs from
// Brelmont's in exactly those two fields.
TEST(RowChanges, BuiltTreeDiffersOnlyInTheChangedFields) {
    const auto rows = withChanges(tarv::brelmont::treeRows, change(FG_WIDTH, &TreeRow::intMin, 32),
                                  change(FG_XOFFSET, &TreeRow::intMax, 16352));
    const kit_tree_test::BrelmontTree original;
    const kit_tree_test::BrelmontTree changed(rows);
    for (int port = 0; port < 4; ++port) {
        EXPECT_EQ(tarv::test_support::treeDifferences(original.tree.getRoot(port), changed.tree.getRoot(port)),
                  (std::vector<std::string>{"/ROI/Width FG_WIDTH min: 16 / 32",
                                            "/ROI/XOffset FG_XOFFSET max: 16368 / 16352"}))
            << port;
    }
}

// Catches a change that reaches only the first of the rows an id has per port.
TEST(RowChanges, EveryRowOfTheIdChanges) {
    const auto rows =
        withChanges(tarv::brelmont::treeRows, change(FG_AREATRIGGERMODE, &TreeRow::displayName, "Mode"));
    int changed = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].id == FG_AREATRIGGERMODE) {
            EXPECT_STREQ(rows[i].displayName, "Mode");
            ++changed;
        } else {
            EXPECT_STREQ(rows[i].displayName, tarv::brelmont::treeRows[i].displayName);
        }
    }
    EXPECT_EQ(changed, 2);
}

// Catches a change naming an id no row holds passing silently (a mistyped id would leave the limit
// unchanged).
TEST(RowChanges, IdWithoutRowIsRefused) {
    EXPECT_THROW(withChanges(tarv::brelmont::treeRows, change(FG_WIDTH, &TreeRow::intMin, 32),
                             change(123456789, &TreeRow::intMax, 1)),
                 std::logic_error);
}

}  // namespace
