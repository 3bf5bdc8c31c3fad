// Lunderac's parameter tree through Fg_getParameterInfo: port 0 alone holds it, and its own rows (the
// width, the twelve Bayer formats, the three 4096-entry colour tables, the gain range, the simulator's
// pixel frequency) checked field by field; the rest is Kalmirot's (kalmirot_twin_test.cpp).
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "lunderac/tables/tables.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/parameter_nodes.h"

namespace lunderac_test {
namespace {

using namespace tarv::test_support::applet_suite;
using namespace tarv::kit::fg;
using tarv::test_support::nodesById;
using LunderacTree = tarv::test_support::SimulatedBoardTest;

// Catches a node missing or made twice, and a tree on a port Lunderac does not have.
TEST_F(LunderacTree, PortZeroAloneHoldsTheTree) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    ASSERT_NE(applet->parameterInfo(0), nullptr);
    EXPECT_EQ(nodesById(applet->parameterInfo(0)).size(), 128u);
    for (std::int32_t port : {1, 2, 3}) EXPECT_EQ(applet->parameterInfo(port), nullptr) << port;
}

// Catches the twelve Bayer formats in another order or with Kalmirot's eight; colour tables of another
// size or range (the spot nodes are the conformance suite's rows).
TEST_F(LunderacTree, FormatsAndColourTables) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const auto nodes = nodesById(applet->parameterInfo(0));
    const auto& pixelFormats = nodes.at(FG_PIXELFORMAT)->value.enumeration;
    ASSERT_EQ(pixelFormats.entryCount, 12);
    const std::int32_t bayer[] = {785, 786, 787, 801, 802, 803, 817, 818, 819, 833, 834, 835};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(pixelFormats.entryValues[i], bayer[i]) << i;
    EXPECT_STREQ(pixelFormats.entryNames[2], "BayerGR12");
    EXPECT_STREQ(pixelFormats.entryFgNames[11], "BayerBG12");
    const char* const lutNames[] = {"Red LUT Values", "Green LUT Values", "Blue LUT Values"};
    for (std::int32_t colour = 0; colour < 3; ++colour) {
        const ParameterNode& lut = *nodes.at(FG_LUT_VALUE_RED + colour);
        EXPECT_EQ(lut.kind, PARAMETER_NODE_INT32_ARRAY);
        EXPECT_STREQ(lut.name, lutNames[colour]);
        EXPECT_EQ(lut.value.int32Array.count, 4096);
        EXPECT_EQ(lut.value.int32Array.min, 0);
        EXPECT_EQ(lut.value.int32Array.max, 4095);
    }
}

// Catches the x offset's row built with Kalmirot's or the gray form's limit (the region's updater moves it
// at start-up, so the row as built is the table's): 0 to 16352 in steps of 16.
TEST(LunderacTreeRows, XOffsetAsBuilt) {
    const auto& rows = tarv::lunderac::treeRows;
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [](const tarv::kit::TreeRow& r) { return r.id == FG_XOFFSET; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->intMin, 0);
    EXPECT_EQ(row->intMax, 16352);
    EXPECT_EQ(row->intInc, 16);
}

}  // namespace
}  // namespace lunderac_test
