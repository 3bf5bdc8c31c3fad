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
const tarv::test_support::InfoQuery kQueries[] = {
    {"no applet object needed", 848, 0, 0, nullptr, 0, nullptr},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "552c6cf8-8cb2-449c-92dc-6250bd5ec24a"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "d601bfaa-34a7-48be-b7dd-dab8f4e46092"},
    {"2304 without a value pointer", 2304, 0, 0, nullptr, 0, nullptr},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 12 bit image processing and lookup table for two "
     "CoaXPress "
     "grayscale line scan cameras with 1 port and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 "
     "(6.250 "
     "Gbps)."},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cxp,lag=1"},
    {"name", 4176, 0, 0, nullptr, 0, "Galdrith"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.3"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.3.20170807.033123"},
    {"12-bit pixel format", 4352, 0, 0, "Mono12", 259, nullptr},
    {"multi-buffer trigger mode", 4352, 0, 0, "ASYNC_TRIGGER_MULTIFRAME", 8, nullptr},
    {"name in lower case", 4352, 0, 0, "mono12", kInvalid, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", kInvalid, nullptr},
    {"unknown query", 4720, 0, 0, nullptr, -2130, nullptr},
};

// The rows that answer a number alone: query, port, flag and answer. The per-port ones stop at the second
// port; 4656 and 4672 refuse a flag.
const tarv::test_support::InfoNumber kNumbers[] = {
    {1040, 0, 0, 0},        {2160, 0, 0, 0},        {2192, 0, 0, 0},        {2560, 0, 0, 0},
    {2816, 0, 0, 0},        {3072, 0, 0, 0},        {3328, 0, 0, 0},        {1045, 0, 0, 1},
    {1792, 0, 0, 2},        {1872, 0, 0, 2},        {1888, 0, 0, 2},        {4608, 0, 0, 2},
    {2048, 0, 0, 196608},   {2176, 0, 0, 2647},     {4624, 1, 0, 1},        {4624, 2, 0, kInvalid},
    {4640, 0, 0, 1},        {4640, 2, 0, kInvalid}, {4688, 1, 0, 1},        {4688, 2, 0, kInvalid},
    {4656, 0, 0, 0},        {4656, 1, 0, 1},        {4656, 1, 1, kInvalid}, {4672, 1, 0, 1},
    {4672, 1, 1, kInvalid}, {4672, 2, 0, kInvalid}, {4704, 0, 0, 2},        {4704, 1, 0, 2},
    {4704, 2, 0, kInvalid},
};

// Catches a row answered other than documented (Farrowin's texts, GUIDs, versions or link count kept), a
// per-port query that lets a third port through or ignores the flag, and the software trigger's name
// answered although Galdrith's map leaves it out.
TEST(GaldrithInfo, AnswersEveryRowOfItsTable) {
    const auto library = tarv::test_support::appletUnderTest();
    tarv::test_support::expectInfoAnswers(*library, kQueries, GALDRITH_IMAGE_PATH);
    tarv::test_support::expectInfoNumbers(*library, kNumbers);
}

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
