// Pellucast's settable parameters end to end: every check and every write as the simulated board traces
// it, the failures that stop a run of writes or leave the old value, the test event, the start-up writes,
// and camera configuration files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "../../support/tarv/test_support/applet_suite.h"
#include "pellucast/tables/tables.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/config_text.h"
#include "tarv/test_support/golden_file.h"

namespace {

using namespace tarv::test_support::applet_suite;
using namespace tarv::kit::fg;
using namespace tarv::pellucast::id;

using PellucastParameters = tarv::test_support::SimulatedBoardTest;

constexpr std::int32_t kSdkFailure = -4711;
constexpr char kLedSource[] = "Device1_Process1_LED_%d_Source_Select";
constexpr char kTestEvent[] = "Device1_Process1_Parameters_Events_GenerateCallbackEvent";
constexpr char kFrameRate[] = "Device1_Process0_Parameters_DMAPerformanceFramerate";
constexpr char kHeight[] = "Device1_Process0_Parameters_Height";

std::string ledSource(int led) {
    std::string name = kLedSource;
    name.replace(name.find("%d"), 2, std::to_string(led));
    return name;
}

// A value as the trace shows it: register (or SDK parameter) name, DMA index, value type and value.
struct Traced {
    std::string name;
    std::int32_t type;
    double value;
    bool operator==(const Traced& o) const { return name == o.name && type == o.type && value == o.value; }
};
std::ostream& operator<<(std::ostream& os, const Traced& t) {
    return os << t.name << " type " << t.type << " = " << t.value;
}

// The writes since the last clearTrace(), all expected on DMA index 0.
std::vector<Traced> tracedWrites() {
    std::vector<Traced> out;
    for (const TraceEntry& e : board().writes()) {
        EXPECT_EQ(e.dma, 0) << e.name;
        const double value = e.type == FG_PARAM_TYPE_DOUBLE
                                 ? e.doubleValue
                                 : static_cast<double>(static_cast<std::int32_t>(e.intValue));
        out.push_back({e.name, e.type, value});
    }
    return out;
}

bool isDouble(std::int32_t id) {
    return id == FG_DMA_PERFORMANCE_FRAMERATE;
}

std::int32_t set(Applet& applet, std::int32_t id, double value) {
    return isDouble(id) ? applet.set(id, value) : applet.set(id, static_cast<std::int32_t>(value));
}

// What a get of the id answers (the frame rate: what its register reads).
double get(Applet& applet, std::int32_t id) {
    using tarv::test_support::valueOf;
    return isDouble(id) ? valueOf<double>(applet, id, 0) : valueOf<std::int32_t>(applet, id, 0);
}

// Catches every check the parameters make (range before step, unsigned ranges, enumerations, non-finite
// rates), a refused value cached or written, an accepted one written to another register, with another
// value or type, or not at all, and the format written anywhere: the sets in order, each with the writes
// the board saw and the value a get answers afterwards (the last accepted one).
TEST_F(PellucastParameters, EachSetAsTheBoardSeesIt) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr std::int32_t kRange = FG_ERR_VALUE_OUT_OF_RANGE;
    constexpr std::int32_t kInt = FG_PARAM_TYPE_UINT32_T;
    struct Case {
        std::int32_t id;
        double value;
        std::int32_t code;
        std::vector<Traced> writes;
    } const cases[] = {
        {FG_WIDTH, 16, kRange, {}},
        {FG_WIDTH, 16416, kRange, {}},
        {FG_WIDTH, 48, FG_ERR_WIDTH_NOT_ALIGNED, {}},
        {FG_WIDTH, 16384, FG_OK, {{"Device1_Process0_Parameters_Width", kInt, 16384}}},
        {FG_HEIGHT, 0, kRange, {}},
        {FG_HEIGHT, 65537, kRange, {}},
        {FG_HEIGHT, 65536, FG_OK, {{kHeight, kInt, 65536}}},
        {FG_OUTPUT_SELECT,
         272,
         FG_OK,
         {{"Device1_Process0_Implementation_TranslateOutputSelect_Value", kInt, 272}}},
        {FG_OUTPUT_SELECT, 17, kRange, {}},
        {FG_DMA_PERFORMANCE_OUTPUT_MODE,
         2,
         FG_OK,
         {{"Device1_Process0_Parameters_DMAPerformanceMode", kInt, 2}}},
        {FG_DMA_PERFORMANCE_OUTPUT_MODE, 3, kRange, {}},
        {FG_DMA_PERFORMANCE_FRAMERATE, 0.931323, FG_OK, {{kFrameRate, FG_PARAM_TYPE_DOUBLE, 0.931323}}},
        {FG_DMA_PERFORMANCE_FRAMERATE, 125000000, FG_OK, {{kFrameRate, FG_PARAM_TYPE_DOUBLE, 125000000}}},
        {FG_DMA_PERFORMANCE_FRAMERATE, 0.9, kRange, {}},
        {FG_DMA_PERFORMANCE_FRAMERATE, 125000000.5, kRange, {}},
        {FG_DMA_PERFORMANCE_FRAMERATE, kNaN, kRange, {}},
        {FG_CAMERA_PORT, 3, FG_OK, {{"Device1_Process0_Parameters_CameraPort", kInt, 3}}},
        {FG_CAMERA_PORT, 4, kRange, {}},
        {FG_CAMERA_PORT, -1, kRange, {}},
        {FG_FORMAT, 3, FG_OK, {}},
        {FG_FORMAT, 2, kRange, {}},
        {FG_TIMEOUT, 2, FG_OK, {{"FG_TIMEOUT", kInt, 2}}},
        {FG_TIMEOUT, 1, kRange, {}},
        {FG_TIMEOUT, 2147483647, kRange, {}},
        {FG_TIMEOUT, 2147483646, FG_OK, {{"FG_TIMEOUT", kInt, 2147483646}}},
        {FG_ENABLE_RAM0 + 2, 0, FG_OK, {{"Device1_Process0_Parameters_RAM_Test_EnableRAM2", kInt, 0}}},
        {FG_ENABLE_RAM0 + 2, 2, kRange, {}},
        {FG_INJECT_ERRORS_RAM0 + 1,
         1,
         FG_OK,
         {{"Device1_Process0_Parameters_RAM_Test_InjectErrorRAM1", kInt, 1}}},
        {FG_GPO, 255, FG_OK, {{"Device1_Process1_Parameters_IO_GPO", kInt, 255}}},
        {FG_GPO, 256, kRange, {}},
        {FG_GPO, -1, kRange, {}},
        {FG_FRONT_GPO, 15, FG_OK, {{"Device1_Process1_Parameters_IO_FrontGPO", kInt, 15}}},
        {FG_FRONT_GPO, 16, kRange, {}},
        {FG_LED_PATTERN, 15, FG_OK, {{"Device1_Process1_Parameters_IO_LEDPattern", kInt, 15}}},
        {FG_LED_PATTERN, 16, kRange, {}},
        {FG_LED_MODE,
         1,
         FG_OK,
         {{ledSource(0), kInt, 1},
          {ledSource(1), kInt, 1},
          {ledSource(2), kInt, 1},
          {ledSource(3), kInt, 1}}},
        {FG_LED_MODE, 2, kRange, {}},
        {FG_TRIGGERCAMERA_OUT_SELECT, 1, FG_OK, {{"Device1_Process1_Parameters_Trigger_Trigger", kInt, 1}}},
        {FG_TRIGGERCAMERA_OUT_SELECT, 2, kRange, {}},
        {FG_GENERATE_TEST_EVENT, 1, FG_OK, {{kTestEvent, kInt, 2}}},
        {FG_GENERATE_TEST_EVENT, 0, kRange, {}},
        {FG_GENERATE_TEST_EVENT, 2, kRange, {}},
    };
    std::map<std::int32_t, double> current;
    for (const tarv::kit::CacheRow& row : tarv::pellucast::cacheStartValues) current[row.id] = row.start;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " = " << c.value);
        board().clearTrace();
        EXPECT_EQ(set(*applet, c.id, c.value), c.code);
        EXPECT_EQ(tracedWrites(), c.writes);
        if (c.code == FG_OK) current[c.id] = c.value;
        EXPECT_EQ(get(*applet, c.id), current[c.id]);
    }
}

// Catches a frame-rate get that answers the cached rate instead of the register's.
TEST_F(PellucastParameters, FrameRateReadsTheRegister) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    board().scriptRead<double>(kFrameRate, 50.0, 1);
    EXPECT_EQ(get(*applet, FG_DMA_PERFORMANCE_FRAMERATE), 50.0);
    EXPECT_EQ(get(*applet, FG_DMA_PERFORMANCE_FRAMERATE), 100.0);  // the default the register holds
}

// Catches a failed write that leaves the new value cached, a run of LED writes that goes on after the
// failure (or takes back the LEDs written before it), and a failure reported as success.
TEST_F(PellucastParameters, FailedWritesKeepTheOldValue) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    board().failSet(ledSource(2), 1, kSdkFailure);
    board().clearTrace();
    EXPECT_EQ(applet->set(FG_LED_MODE, std::int32_t{1}), kSdkFailure);
    EXPECT_EQ(tracedWrites(), (std::vector<Traced>{{ledSource(0), FG_PARAM_TYPE_UINT32_T, 1},
                                                   {ledSource(1), FG_PARAM_TYPE_UINT32_T, 1}}));
    EXPECT_EQ(board().read<std::uint32_t>(ledSource(3)), 0u);
    EXPECT_EQ(get(*applet, FG_LED_MODE), 0);

    board().failSet(kHeight, 1, kSdkFailure);
    EXPECT_EQ(applet->set(FG_HEIGHT, std::int32_t{512}), kSdkFailure);
    EXPECT_EQ(get(*applet, FG_HEIGHT), 1024);
    EXPECT_EQ(board().read<std::uint32_t>(kHeight), 1024u);
}

// Catches a start-up that asks for no test event or for two, a set of 1 that asks for none, and a refused
// value that asks for one anyway.
TEST_F(PellucastParameters, EachAcceptedTestEventAsksForOneMore) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(board().writeCount(kTestEvent), 1);
    EXPECT_EQ(board().read<std::uint32_t>(kTestEvent), 2u);
    for (int n = 2; n <= 3; ++n) {
        EXPECT_EQ(applet->set(FG_GENERATE_TEST_EVENT, std::int32_t{1}), FG_OK);
        EXPECT_EQ(board().writeCount(kTestEvent), n);
    }
    for (std::int32_t refused : {0, 2})
        EXPECT_EQ(applet->set(FG_GENERATE_TEST_EVENT, refused), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(board().writeCount(kTestEvent), 3);
    EXPECT_EQ(get(*applet, FG_GENERATE_TEST_EVENT), 1);
}

// Catches a default missing, out of order or with another value, the SDK's timeout not last, and the
// camera port and outputs written at start-up: every write of Std_entry, in order, against a golden file.
TEST_F(PellucastParameters, StartUpWritesTheDefaultsInOrder) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    std::string lines;
    for (const TraceEntry& e : board().writes()) lines += e.line + "\n";
    tarv::test_support::expectGoldenFile(std::string(PELLUCAST_GOLDEN_DIR) + "/startup_writes.txt", lines);
    EXPECT_EQ(board().writes().size(), 21u);
    for (const char* unwritten :
         {"Device1_Process1_Parameters_IO_GPO", "Device1_Process1_Parameters_IO_FrontGPO",
          "Device1_Process0_Parameters_CameraPort"})
        EXPECT_EQ(board().writeCount(unwritten), 0) << unwritten;
    EXPECT_EQ(get(*applet, FG_GPO), 255);
    EXPECT_EQ(get(*applet, FG_FRONT_GPO), 15);
    EXPECT_EQ(get(*applet, FG_CAMERA_PORT), 0);
}

// Catches a row's check that disagrees with its node in the tree (a value the tree offers refused, or one
// outside it accepted by the handler): each register parameter's limits or entries are its node's.
TEST_F(PellucastParameters, RowChecksAgreeWithTheTree) {
    using Kind = tarv::kit::ValueCheck::Kind;
    for (const tarv::kit::RegisterParameterRow& row : tarv::pellucast::register_parameters::rows) {
        SCOPED_TRACE(row.id);
        const tarv::kit::TreeRow* node = nullptr;
        for (const tarv::kit::TreeRow& t : tarv::pellucast::treeRows)
            if (t.id == row.id) node = &t;
        ASSERT_NE(node, nullptr);
        switch (row.check.kind) {
            case Kind::Enumeration:
                ASSERT_EQ(node->kind, tarv::kit::NodeKind::Enumeration);
                EXPECT_EQ(node->entries.rows, row.check.entries.rows);
                EXPECT_EQ(node->entries.size(), row.check.entries.size());
                break;
            case Kind::UnsignedRange:
                ASSERT_EQ(node->kind, tarv::kit::NodeKind::Int32);
                EXPECT_EQ(node->intMin, row.check.min);
                EXPECT_EQ(node->intMax, row.check.max);
                EXPECT_EQ(node->intInc, row.check.step > 1 ? row.check.step : 1);
                break;
            case Kind::DoubleRange:
                ASSERT_EQ(node->kind, tarv::kit::NodeKind::Double);
                EXPECT_EQ(node->min, row.check.realMin);
                EXPECT_EQ(node->max, row.check.realMax);
                break;
        }
    }
}

// ---- configuration files ------------------------------------------------------------------------------

class PellucastConfiguration : public PellucastParameters {
  protected:
    void SetUp() override {
        PellucastParameters::SetUp();
        applet_ = start();
        ASSERT_NE(applet_, nullptr);
    }
    std::string save(const std::string& name) { return files_.save(name); }
    std::int32_t load(const std::string& name, const std::string& text) { return files_.load(name, text); }

    std::unique_ptr<Applet> applet_;
    tarv::test_support::ConfigurationFiles files_{applet_};
};

// Catches the outputs saved but not loaded back (a fresh object kept 255 and 15), the width written to or
// read from a file, and a file written without the outputs refused or changing them.
TEST_F(PellucastConfiguration, OutputsLoadBackAndWidthStaysAsSet) {
    ASSERT_EQ(applet_->set(FG_GPO, std::int32_t{41}), FG_OK);
    ASSERT_EQ(applet_->set(FG_FRONT_GPO, std::int32_t{3}), FG_OK);
    ASSERT_EQ(applet_->set(FG_WIDTH, std::int32_t{2048}), FG_OK);
    const std::string file = save("gpo.kxp");
    EXPECT_NE(file.find("FG_GPO=41;"), std::string::npos);
    EXPECT_NE(file.find("FG_FRONT_GPO=3;"), std::string::npos);
    EXPECT_EQ(file.find("FG_WIDTH"), std::string::npos);

    applet_.reset();
    applet_ = start();
    ASSERT_NE(applet_, nullptr);
    board().clearTrace();
    EXPECT_EQ(load("gpo_copy.kxp", file), FG_OK);
    EXPECT_EQ(get(*applet_, FG_GPO), 41);
    EXPECT_EQ(get(*applet_, FG_FRONT_GPO), 3);
    EXPECT_EQ(get(*applet_, FG_WIDTH), 1024);
    EXPECT_EQ(board().read<std::uint32_t>("Device1_Process1_Parameters_IO_GPO"), 41u);
    EXPECT_EQ(board().read<std::uint32_t>("Device1_Process1_Parameters_IO_FrontGPO"), 3u);
    EXPECT_EQ(save("gpo_again.kxp"), file);

    // Without the outputs the file loads and leaves them as set; a value the handler refuses keeps the old.
    using tarv::test_support::removeKeyInPort;
    using tarv::test_support::replaceInPort;
    ASSERT_EQ(applet_->set(FG_GPO, std::int32_t{7}), FG_OK);
    ASSERT_EQ(applet_->set(FG_FRONT_GPO, std::int32_t{9}), FG_OK);
    board().clearTrace();
    EXPECT_EQ(load("old.kxp", removeKeyInPort(removeKeyInPort(file, 0, "FG_GPO"), 0, "FG_FRONT_GPO")), FG_OK);
    EXPECT_EQ(get(*applet_, FG_GPO), 7);
    EXPECT_EQ(get(*applet_, FG_FRONT_GPO), 9);
    for (const TraceEntry& e : board().writes()) {
        EXPECT_NE(e.name, "Device1_Process1_Parameters_IO_GPO");
        EXPECT_NE(e.name, "Device1_Process1_Parameters_IO_FrontGPO");
    }
    EXPECT_EQ(load("refused.kxp", replaceInPort(file, 0, "FG_GPO=41;", "FG_GPO=256;")), FG_OK);
    EXPECT_EQ(get(*applet_, FG_GPO), 7);
    EXPECT_EQ(get(*applet_, FG_FRONT_GPO), 3);
}

// Catches a save that drops the frame rate when its register cannot be read (such a file would not load):
// the cached rate stands in, and the file loads.
TEST_F(PellucastConfiguration, FailedRateReadSavesTheCachedRate) {
    board().failGet(kFrameRate, 1, kSdkFailure);
    const std::string file = save("rate.kxp");
    EXPECT_NE(file.find("FG_DMA_PERFORMANCE_FRAMERATE=100;"), std::string::npos);
    EXPECT_EQ(load("rate_copy.kxp", file), FG_OK);
}

// Catches a refused file value cached (a get then reports a pattern not in effect), and a load that ends at
// a missing key with the keys before it changed: refused values keep the old value, a missing key leaves
// every key as it was.
TEST_F(PellucastConfiguration, RefusedAndMissingValuesKeepTheOldOnes) {
    ASSERT_EQ(applet_->set(FG_LED_PATTERN, std::int32_t{5}), FG_OK);
    const std::string saved = save("base.kxp");
    using tarv::test_support::replaceInPort;
    EXPECT_EQ(load("pattern99.kxp", replaceInPort(saved, 0, "FG_LED_PATTERN=5;", "FG_LED_PATTERN=99;")),
              FG_OK);
    EXPECT_EQ(get(*applet_, FG_LED_PATTERN), 5);

    // Every key before the pattern changed in the file; the pattern missing.
    std::string changed = saved;
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"FG_OUTPUT_SELECT=257;", "FG_OUTPUT_SELECT=272;"},
             {"FG_HEIGHT=1024;", "FG_HEIGHT=512;"},
             {"FG_DMA_PERFORMANCE_OUTPUT_MODE=1;", "FG_DMA_PERFORMANCE_OUTPUT_MODE=2;"},
             {"FG_DMA_PERFORMANCE_FRAMERATE=100;", "FG_DMA_PERFORMANCE_FRAMERATE=50;"},
             {"FG_ENABLE_RAM3=1;", "FG_ENABLE_RAM3=0;"},
             {"FG_LED_MODE=0;", "FG_LED_MODE=1;"}})
        changed = replaceInPort(changed, 0, from, to);
    changed = tarv::test_support::removeKeyInPort(changed, 0, "FG_LED_PATTERN");
    board().clearTrace();
    EXPECT_EQ(load("missing.kxp", changed), FG_ERR_CONFIG_LOAD_FAILED);
    EXPECT_TRUE(board().writes().empty());
    EXPECT_EQ(save("after.kxp"), saved);
}

}  // namespace
