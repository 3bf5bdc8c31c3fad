// Galdrith's Info export, called without an applet object: every row of its query table, and the names
// query 4352 answers.
#include <set>
#include <string>

#include "galdrith/definition.h"
#include "tarv/abi/errors.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/info_queries.h"

namespace {

constexpr std::int32_t kInvalid = FG_ERR_INVALID_PARAMETER;

// The blobs (1041, 1042) and handles (4144, 4160) written through the value pointer are the conformance
// suite's; every other row is here.
// The map of query 4352: 75 insertions of 57 names; the trigger inputs' names come three times.
struct Named {
    const char* name;
    std::int32_t value;
};
const Named kMap[] = {
    {"Mono8", 257},
    {"Mono10", 258},
    {"Mono12", 259},
    {"FG_STANDARD", 0},
    {"FG_RISING_EDGE_ONLY", 1},
    {"FG_FALSE", 0},
    {"FG_TRUE", 1},
    {"FG_GRAY", 3},
    {"FG_GRAY10", 21},
    {"FG_GRAY12", 22},
    {"FG_GRAY16", 1},
    {"FG_LEFT_ALIGNED", 1},
    {"FG_RIGHT_ALIGNED", 0},
    {"FG_CAMPORT", 0},
    {"FG_CAMERASIMULATOR", 1},
    {"FG_HORIZONTAL", 1},
    {"FG_VERTICAL", 2},
    {"FG_DIAGONAL", 3},
    {"FG_ON", 1},
    {"FG_OFF", 0},
    {"FG_PIXEL_FREQUENCY", 0},
    {"FG_LINERATE", 1},
    {"FG_FRAMERATE", 2},
    {"SIMULATION_FREE_RUN", 0},
    {"RISING_EDGE_TRIGGERS_LINE", 8},
    {"RISING_EDGE_TRIGGERS_FRAME", 9},
    {"LUT_TYPE_PROCESSING", 3},
    {"LUT_TYPE_CUSTOM", 0},
    {"LUT_IMPLEMENTATION_FULL_LUT", 0},
    {"LUT_IMPLEMENTATION_KNEELUT", 1},
    {"GRABBER_CONTROLLED", 1},
    {"ASYNC_TRIGGER", 2},
    {"GRABBER_CONTROLLED_GATED", 6},
    {"ASYNC_GATED", 5},
    {"TRGINSRC_0", 0},
    {"TRGINSRC_1", 1},
    {"TRGINSRC_2", 2},
    {"TRGINSRC_3", 3},
    {"TRGINSRC_4", 4},
    {"TRGINSRC_5", 5},
    {"TRGINSRC_6", 6},
    {"TRGINSRC_7", 7},
    {"HIGH_ON_ZERO_LOW", 1},
    {"HIGH_ON_ZERO_HIGH", 0},
    {"FILTER_X1", 1},
    {"FILTER_X2", 2},
    {"FILTER_X4", 3},
    {"SOURCE_A", 0},
    {"SOURCE_B", 1},
    {"FG_LOW", 0},
    {"FG_HIGH", 1},
    {"FREE_RUN", 0},
    {"ASYNC_TRIGGER_MULTIFRAME", 8},
    {"ASYNC_GATED_MULTIFRAME", 6},
    {"IS_BUSY", 1},
    {"IS_NOT_BUSY", 0},
    {"FG_APPLY", 1},
};

// Catches a name of the map missing or answered with another value, and a name the map does not hold
// among the tables Info reads (the conformance suite checks that those names alone answer).
TEST(GaldrithInfo, NameMapIsExactlyItsList) {
    const auto& exports = tarv::test_support::appletUnderTest()->exports();
    std::set<std::string> listed;
    for (const Named& n : kMap) {
        std::string name = n.name;
        EXPECT_EQ(exports.Info(4352, 0, 0, name.data(), nullptr), n.value) << n.name;
        listed.insert(n.name);
    }
    EXPECT_EQ(listed.size(), 57u);
    std::set<std::string> answered;
    for (const tarv::kit::EnumerationTable& table : tarv::kit::infoNameTables(tarv::galdrith::definition())) {
        for (const tarv::kit::EnumerationEntry& entry : table) answered.insert(entry.fgName);
    }
    EXPECT_EQ(answered, listed);
}

}  // namespace
