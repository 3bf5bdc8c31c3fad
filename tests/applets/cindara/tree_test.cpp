// Cindara's parameter tree through Fg_getParameterInfo: both ports' nodes, the roots, the trigger modes
// of each port and a table of spot rows checked field by field.
#include <cstdint>
#include <cstring>
#include <limits>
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

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// A node as the tree describes it after start-up without defaults. Integers and doubles are compared in
// the fields of the node's kind; count is the array length or the number of enumeration entries.
struct Spot {
    std::int32_t id;
    std::int32_t port;
    std::int32_t kind;
    const char* displayName;
    std::int32_t access, attribute;
    const char* unit;
    double min, max, inc;
    std::int32_t count;
    const char* text;
};

const Spot kSpots[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16384, 16, 0, nullptr},
    {FG_HEIGHT, 1, PARAMETER_NODE_INT32, "Height", 3, 2, "pixel", 2, 65535, 1, 0, nullptr},
    {FG_XOFFSET, 0, PARAMETER_NODE_INT32, "XOffset", 3, 2, "pixel", 0, 16352, 16, 0, nullptr},
    {FG_TRIGGERIN_DEBOUNCE, 1, PARAMETER_NODE_DOUBLE, "Input Debounce", 7, 1, "\xB5s", 0.048, 1.512, 0.024, 0,
     nullptr},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, 0, PARAMETER_NODE_INT32, "Downscale Phase", 7, 2, "", 0, -2, 1, 0,
     nullptr},
    {FG_TRIGGERIN_STATS_MAXFREQUENCY, 1, PARAMETER_NODE_DOUBLE, "Maximum Frequency", 1, 1, "Hz", 0, 62500000,
     kEpsilon, 0, nullptr},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, 1, PARAMETER_NODE_DOUBLE, "Signal Width", 7, 1, "\xB5s", 1, 34359738.36,
     0.016, 0, nullptr},
    {FG_TRIGGEROUT_SELECT3, 0, PARAMETER_NODE_ENUM, "Output 3", 7, 1, "", 0, 0, 0, 12, nullptr},
    {FG_TRIGGEROUT_STATS_SOURCE, 1, PARAMETER_NODE_ENUM, "Source", 7, 1, "", 0, 0, 0, 4, nullptr},
    {FG_TRIGGER_FRAMESPERSECOND, 0, PARAMETER_NODE_DOUBLE, "Frames/Sec", 7, 2, "Hz", 0.0291038304567337,
     12500000, kEpsilon, 0, nullptr},
    {FG_FILLLEVEL, 1, PARAMETER_NODE_INT32, "Buffer fill level", 1, 1, "%", 0, 100, 1, 0, nullptr},
    {FG_SHADING_BLACK_FILENAME, 0, PARAMETER_NODE_STRING, "Black Image", 7, 1, "", 0, 0, 0, 0,
     "*.tif *.tiff"},
    {FG_SHADING_GAIN_CORRECTION_MODE, 1, PARAMETER_NODE_ENUM, "Gain Correction Mode ", 7, 1, "", 0, 0, 0, 4,
     nullptr},
    {FG_SHADING_APPLY_SETTINGS, 0, PARAMETER_NODE_ENUM, "Apply Settings ", 3, 1, "", 0, 0, 0, 1, nullptr},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, 1, PARAMETER_NODE_ENUM, "Dead Pixel Interpolation ", 7, 1,
     "", 0, 0, 0, 2, nullptr},
    {FG_NOISEFILTER, 0, PARAMETER_NODE_ENUM, "Noise Filter", 7, 1, "", 0, 0, 0, 2, nullptr},
    {FG_LUT_IN_BITS, 1, PARAMETER_NODE_INT32, "LUT In Bits", 1, 1, "bit", 0, 0, 0, 0, nullptr},
    {FG_LUT_VALUE, 0, PARAMETER_NODE_INT32_ARRAY, "LUT Values", 7, 1, "", 0, 255, 0, 256, nullptr},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 1, PARAMETER_NODE_DOUBLE, "Pixel Frequency", 7, 2, "MHz", 0, 1500,
     kEpsilon, 0, nullptr},
    {FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, PARAMETER_NODE_INT32, "Pattern Offset", 7, 2, "pixel value", 0,
     255, 1, 0, nullptr},
    {FG_TIMEOUT, 1, PARAMETER_NODE_INT32, "Timeout", 7, 1, "seconds", 2, 2147483646, 1, 0, nullptr},
    {FG_SYSTEMMONITOR_FPGA_TEMPERATURE, 0, PARAMETER_NODE_DOUBLE, "FGPA Temperature", 1, 1, "Celsius", 0,
     1000, 0, 0, nullptr},
    {FG_SYSTEMMONITOR_CHANNEL_CURRENT, 1, PARAMETER_NODE_DOUBLE_ARRAY, "Channel Current", 1, 1, "A", -100000,
     100000, 0, 4, nullptr},
    {FG_HAP_FILE, 0, PARAMETER_NODE_STRING, "HAP file", 1, 1, "", 0, 0, 0, 0, "*.hap"},
};

// Catches a spot row with another kind, display name (trailing blanks kept), access, attribute, unit
// (the micro sign as the single byte 0xB5), limits, increment, entry or element count, or text.
TEST_F(CindaraTree, SpotRows) {
    const auto applet = start(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    const auto port0 = nodesOf(*applet, 0);
    const auto port1 = nodesOf(*applet, 1);
    for (const Spot& s : kSpots) {
        SCOPED_TRACE(::testing::Message() << "id " << s.id << " port " << s.port);
        const auto& nodes = s.port == 0 ? port0 : port1;
        ASSERT_EQ(nodes.count(s.id), 1u);
        const ParameterNode& n = *nodes.at(s.id);
        EXPECT_EQ(n.kind, s.kind);
        EXPECT_STREQ(n.name, s.displayName);
        EXPECT_EQ(n.access, s.access);
        EXPECT_EQ(n.attribute, s.attribute);
        EXPECT_EQ(n.exported, 1);
        EXPECT_STREQ(n.unit, s.unit);
        switch (n.kind) {
            case PARAMETER_NODE_INT32:
                EXPECT_EQ(n.value.int32Value.min, static_cast<std::int32_t>(s.min));
                EXPECT_EQ(n.value.int32Value.max, static_cast<std::int32_t>(s.max));
                EXPECT_EQ(n.value.int32Value.inc, static_cast<std::int32_t>(s.inc));
                break;
            case PARAMETER_NODE_DOUBLE:
                EXPECT_EQ(n.value.doubleValue.min, s.min);
                EXPECT_EQ(n.value.doubleValue.max, s.max);
                EXPECT_EQ(n.value.doubleValue.inc, s.inc);
                break;
            case PARAMETER_NODE_ENUM:
                EXPECT_EQ(n.value.enumeration.entryCount, s.count);
                break;
            case PARAMETER_NODE_INT32_ARRAY:
                EXPECT_EQ(n.value.int32Array.min, static_cast<std::int32_t>(s.min));
                EXPECT_EQ(n.value.int32Array.max, static_cast<std::int32_t>(s.max));
                EXPECT_EQ(n.value.int32Array.count, s.count);
                break;
            case PARAMETER_NODE_DOUBLE_ARRAY:
                EXPECT_EQ(n.value.doubleArray.min, s.min);
                EXPECT_EQ(n.value.doubleArray.max, s.max);
                EXPECT_EQ(n.value.doubleArray.count, s.count);
                break;
            case PARAMETER_NODE_STRING:
                EXPECT_STREQ(n.value.string.text, s.text);
                break;
            default:
                ADD_FAILURE() << "kind " << n.kind;
        }
    }
    const ParameterNode& dna = *port1.at(FG_SYSTEMMONITOR_FPGA_DNA);
    EXPECT_EQ(dna.kind, PARAMETER_NODE_UINT64);
    EXPECT_EQ(dna.value.uint64Value.max, 0x1FFFFFFFFFFFFFFu);
}

}  // namespace
}  // namespace cindara_test
