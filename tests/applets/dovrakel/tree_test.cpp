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

using tarv::test_support::SpotNode;

// Nodes as the tree describes them after start-up without defaults.
const SpotNode kSpots[] = {
    {FG_TRIGGERIN_DOWNSCALE_PHASE, 0, PARAMETER_NODE_INT32, "Downscale Phase", 7, 2, "", 0, -2, 1},
    {FG_SENDSOFTWARETRIGGER, 1, PARAMETER_NODE_INT32, "Send Pulses", 7, 2, "pulses", 1, 1, 1},
    {FG_SCALINGFACTOR_GREEN, 0, PARAMETER_NODE_DOUBLE, "Green Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_SCALINGFACTOR_BLUE, 1, PARAMETER_NODE_DOUBLE, "Blue Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_LUT_IN_BITS, 0, PARAMETER_NODE_INT32, "LUT In Bits", 1, 1, "bit", 0, 0, 0},
    {FG_TRIGGER_PULSEFORMGEN2_DELAY, 1, PARAMETER_NODE_DOUBLE, "Delay", 7, 1, "\xB5s", 0, 34000000, 0.016},
    {FG_WIDTH, 1, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16384, 16},
    {FG_YOFFSET, 0, PARAMETER_NODE_INT32, "YOffset", 3, 2, "pixel", 0, 16777216, 1},
    {FG_TRIGGER_FRAMESPERSECOND, 1, PARAMETER_NODE_DOUBLE, "Frames/Sec", 7, 2, "Hz", 0.0291038304567337,
     12500000, std::numeric_limits<double>::epsilon()},
};

// Catches a spot row with another kind, display name, access, attribute, unit (the micro sign as the
// single byte 0xB5), limits or increment; the start maximum of the downscale phase is the pattern
// 0xFFFFFFFE.
TEST_F(DovrakelTree, SpotRows) {
    const auto applet = start(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    const std::map<std::int32_t, const ParameterNode*> ports[] = {nodesById(applet->parameterInfo(0)),
                                                                  nodesById(applet->parameterInfo(1))};
    for (const SpotNode& s : kSpots) {
        SCOPED_TRACE(::testing::Message() << "id " << s.id << " port " << s.port);
        ASSERT_EQ(ports[s.port].count(s.id), 1u);
        tarv::test_support::expectSpotNode(*ports[s.port].at(s.id), s);
    }
    EXPECT_EQ(std::strlen(ports[0].at(FG_TRIGGERIN_DEBOUNCE)->unit), 2u);
    const auto& red = ports[1].at(FG_LUT_VALUE_RED)->value.int32Array;
    EXPECT_EQ(red.count, 256);
    EXPECT_EQ(red.max, 255);
    EXPECT_EQ(ports[0].at(FG_FORMAT)->value.enumeration.entryValues[0], 2);
    EXPECT_EQ(ports[1].at(FG_PIXELFORMAT)->value.enumeration.entryCount, 4);
}

}  // namespace
}  // namespace dovrakel_test
