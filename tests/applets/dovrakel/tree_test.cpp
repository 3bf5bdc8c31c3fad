// Dovrakel's parameter tree through Fg_getParameterInfo: both ports' nodes, the roots, the trigger modes
// of each port and spot rows checked field by field.
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dovrakel/tables/tables.h"
#include "dovrakel_test_support.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"

namespace dovrakel_test {
namespace {

using namespace tarv::kit::fg;
using tarv::test_support::nodesById;
using tarv::test_support::rootNames;

using DovrakelTree = DovrakelTest;

// Catches a port whose tree lacks an id of the table, holds another port's node or holds more, and the
// synchronized mode offered on port 0 (it has no slave-mode register) or missing on port 1.
TEST_F(DovrakelTree, EachPortHoldsItsOwnNodesAndOnlyPortOneSynchronizes) {
    const auto applet = start(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    std::set<std::int32_t> ids;
    for (const auto& row : tarv::dovrakel::treeRows) ids.insert(row.id);
    for (std::int32_t port : {0, 1}) {
        SCOPED_TRACE(port);
        const auto nodes = nodesById(applet->parameterInfo(port));
        EXPECT_EQ(nodes.size(), 124u);
        for (std::int32_t id : ids) {
            ASSERT_EQ(nodes.count(id), 1u) << id;
            EXPECT_EQ(nodes.at(id)->port, port) << id;
        }
        const auto& modes = nodes.at(FG_AREATRIGGERMODE)->value.enumeration;
        ASSERT_EQ(modes.entryCount, port == 0 ? 3 : 4);
        if (port == 1) {
            EXPECT_STREQ(modes.entryNames[3], "Synchronized");
            EXPECT_EQ(modes.entryValues[3], 3);
            EXPECT_STREQ(modes.entryFgNames[3], "ATM_SYNCHRONIZED");
        }
    }
}

// Catches roots in another order: the newest first, so the direct-access blocks lead when present and
// "CoaXPress" is always last.
TEST_F(DovrakelTree, RootsNewestFirst) {
    const std::vector<std::string> fixed = {
        "Miscellaneous",  "Camera Simulator", "Output Format", "Processing", "Lookup Table", "White Balance",
        "Image Selector", "Overflow",         "Trigger",       "ROI",        "CoaXPress"};
    for (const char* variable : {"", "TARV_ENABLE_DRA"}) {
        SCOPED_TRACE(variable);
        std::optional<ScopedEnvironment> env;
        if (*variable != '\0') env.emplace(variable, std::string("1"));
        const auto applet = start(kSkipDefaults);
        ASSERT_NE(applet, nullptr);
        for (std::int32_t port : {0, 1}) {
            std::vector<std::string> roots = rootNames(applet->parameterInfo(port));
            if (*variable != '\0') {
                ASSERT_FALSE(roots.empty());
                EXPECT_EQ(roots.front(), "Direct Register Access");
                roots.erase(roots.begin());
            }
            EXPECT_EQ(roots, fixed) << port;
        }
    }
}

// Catches a two-byte unit, a colour table of another size or range, and output or pixel formats of other
// entries (the spot nodes are the conformance suite's rows).
TEST_F(DovrakelTree, UnitsTablesAndFormats) {
    const auto applet = start(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    const std::map<std::int32_t, const ParameterNode*> ports[] = {nodesById(applet->parameterInfo(0)),
                                                                  nodesById(applet->parameterInfo(1))};
    EXPECT_EQ(std::strlen(ports[0].at(FG_TRIGGERIN_DEBOUNCE)->unit), 2u);
    const auto& red = ports[1].at(FG_LUT_VALUE_RED)->value.int32Array;
    EXPECT_EQ(red.count, 256);
    EXPECT_EQ(red.max, 255);
    EXPECT_EQ(ports[0].at(FG_FORMAT)->value.enumeration.entryValues[0], 2);
    EXPECT_EQ(ports[1].at(FG_PIXELFORMAT)->value.enumeration.entryCount, 4);
}

}  // namespace
}  // namespace dovrakel_test
