#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/framework/config_file_parser.h"
#include "tarv/kit/configuration_keys.h"
#include "tarv/kit/defaults_engine.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::test {
namespace {

using kit::CacheForm;
using kit::ConfigForm;
using kit::ConfigKeyRow;
using kit::ConfigLoad;
using kit::ConfigSave;
using kit::ParameterValue;

// A small applet: WIDTH and OFFSET check each other (width + offset <= 100), GAP's own handler refuses
// a gap of 1 (a check the tree's limits do not know), MODE applies GAP and
// RATE (RATE re-applied after it, only in mode 2), NAME is a stored text, RATE and LEVEL are saved from
// the hardware (which keeps them in steps of 0.25), TRIGGER is applied without being stored first.
constexpr std::int32_t kWidth = 1, kOffset = 2, kMode = 3, kGap = 4, kRate = 5, kName = 6, kLevel = 7,
                       kTrigger = 8;
constexpr int kPorts = 2;

constexpr kit::CacheRow kCache[] = {
    {kWidth, CacheForm::Int32, 1, 64}, {kOffset, CacheForm::Int32, 1, 0},  {kMode, CacheForm::Int32, 1, 2},
    {kGap, CacheForm::Int32, 1, 5},    {kRate, CacheForm::Double, 1, 8},   {kName, CacheForm::Text, 1, 0},
    {kLevel, CacheForm::Double, 1, 1}, {kTrigger, CacheForm::Int32, 1, 1},
};

kit::TreeRow limits(std::int32_t id, kit::NodeKind kind, std::int64_t intMin, std::int64_t intMax, double min,
                    double max) {
    kit::TreeRow row{};
    row.id = id;
    row.kind = kind;
    row.intMin = intMin;
    row.intMax = intMax;
    row.min = min;
    row.max = max;
    row.ports = kit::kEveryPort;
    return row;
}
const kit::TreeRow kTree[] = {
    limits(kGap, kit::NodeKind::Int32, 0, 50, 0, 0),
    limits(kRate, kit::NodeKind::Double, 0, 0, 0.5, 1000.0),
};

const ConfigKeyRow kKeys[] = {
    {"WIDTH", kWidth, ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::Handler, 0, 0, 0},
    {"OFFSET", kOffset, ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::Handler, 0, 0, 0},
    {"GAP", kGap, ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::Stored, kMode, 0, 0},
    {"RATE", kRate, ConfigForm::Double, ConfigSave::Getter, ConfigLoad::StoredThenHandler, kMode, kMode, 2},
    {"TRIGGER", kTrigger, ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::HandlerOnly, 0, 0, 0},
    {"MODE", kMode, ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::Handler, 0, 0, 0},
    {"NAME", kName, ConfigForm::Text, ConfigSave::Cached, ConfigLoad::Stored, kMode, 0, 0},
    {"LEVEL", kLevel, ConfigForm::Double, ConfigSave::Getter, ConfigLoad::Handler, 0, 0, 0},
    {"ACTIVE", 99, ConfigForm::Int32, ConfigSave::Getter, ConfigLoad::Skip, 0, 0, 0},
};
const kit::ConfigurationTables kTables{kKeys, kTree, kPorts, {}};

struct Call {
    std::int32_t id;
    int port;
    double value;
    bool operator==(const Call& o) const { return id == o.id && port == o.port && value == o.value; }
};
std::ostream& operator<<(std::ostream& os, const Call& c) {
    return os << "{" << c.id << ", port " << c.port << ", " << c.value << "}";
}

class FakeApplet final : public kit::ParameterAccess {
  public:
    FakeApplet() : cache_(kCache, kPorts) {
        for (int port = 0; port < kPorts; ++port) hardware[port] = {{kRate, 16.0}, {kLevel, 1.25}};
    }

    std::int32_t apply(std::int32_t id, std::int32_t port, ParameterValue value) override {
        calls.push_back({id, port, value.form == kit::ValueForm::Double ? value.real : value.int32});
        const kit::SetFrame frame(false);
        if (failing.count(id) != 0) {
            const std::int32_t code = failing[id];
            if (failOnce) failing.erase(id);
            return frame.refuse(code);
        }
        switch (id) {
            case kWidth:
            case kOffset: {
                const std::int32_t partner = id == kWidth ? integer(port, kOffset) : integer(port, kWidth);
                if (value.int32 < 0 || value.int32 + partner > 100)
                    return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
                return frame.store(integer(port, id), value.int32);
            }
            case kMode:
            case kTrigger:
                if (value.int32 < 0 || value.int32 > 2) return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
                return frame.store(integer(port, id), value.int32);
            case kRate:
                // A rate above the width allows is refused: re-applied keys depend on each other.
                if (value.real > 10.0 * integer(port, kWidth) || value.real > rateBound)
                    return frame.refuse(FG_ERR_VALUE_OUT_OF_RANGE);
                hardware[port][kRate] = std::round(value.real * 4) / 4;
                return frame.store(real(port, kRate), value.real);
            case kLevel:
                hardware[port][kLevel] = std::round(value.real * 4) / 4;
                return frame.store(real(port, kLevel), value.real);
            default:
                return frame.refuse(FG_ERR_NOT_AVAILABLE);
        }
    }
    std::optional<std::int32_t> checkValue(std::int32_t id, std::int32_t, ParameterValue value) override {
        switch (id) {
            case kWidth:
            case kOffset:
                return value.int32 < 0 ? FG_ERR_VALUE_OUT_OF_RANGE : FG_OK;
            case kMode:
            case kTrigger:
                return value.int32 < 0 || value.int32 > 2 ? FG_ERR_VALUE_OUT_OF_RANGE : FG_OK;
            case kGap:
                return value.int32 == 1 ? FG_ERR_VALUE_OUT_OF_RANGE : FG_OK;
            default:
                return std::nullopt;
        }
    }
    void loaded(std::int32_t port) override { loadedPorts.push_back(port); }
    void read(std::int32_t id, std::int32_t port, void* value) override {
        if (failingReads) throw static_cast<int>(-4711);
        if (id == kRate || id == kLevel) *static_cast<double*>(value) = hardware[port][id];
        if (id == 99) *static_cast<std::int32_t*>(value) = 1234 + port;
    }
    kit::ParameterCache& cache() override { return cache_; }
    // RATE's node holds its bound as its maximum.
    std::optional<kit::DoubleLimits> currentLimits(std::int32_t id, std::int32_t) const override {
        if (id != kRate) return std::nullopt;
        return kit::DoubleLimits{0.5, rateBound};
    }

    std::int32_t& integer(int port, std::int32_t id) {
        return cache_.int32(port, cache_.require(id, CacheForm::Int32));
    }
    double& real(int port, std::int32_t id) {
        return cache_.real(port, cache_.require(id, CacheForm::Double));
    }
    std::string& text(int port, std::int32_t id) {
        return cache_.text(port, cache_.require(id, CacheForm::Text));
    }
    std::vector<Call> callsOf(int port) const {
        std::vector<Call> out;
        for (const Call& c : calls) {
            if (c.port == port) out.push_back(c);
        }
        return out;
    }

    kit::ParameterCache cache_;
    std::vector<Call> calls;
    std::map<int, std::map<std::int32_t, double>> hardware;
    std::map<std::int32_t, std::int32_t> failing;  // id -> code its handler answers
    bool failOnce = false;
    bool failingReads = false;
    std::vector<int> loadedPorts;
    double rateBound = 1000.0;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ConfigurationTest : public ::testing::Test {
  protected:
    std::string path(const std::string& name) const { return ::testing::TempDir() + "cfg_" + name + ".kxp"; }
    std::string save(kit::ParameterAccess& applet, const std::string& name) {
        const std::string file = path(name);
        tarv::framework::Fg_ConfigFileParser parser(nullptr, false);
        EXPECT_TRUE(parser.setSaveFile(file.c_str()));
        kit::writeConfiguration(parser, kTables, applet);
        EXPECT_TRUE(parser.close());
        return file;
    }
    bool load(kit::ParameterAccess& applet, const std::string& file,
              const kit::ConfigurationTables& tables = kTables) {
        tarv::framework::Fg_ConfigFileParser parser(file.c_str(), true);
        EXPECT_TRUE(parser.isOpen());
        return kit::readConfiguration(parser, tables, applet);
    }
    std::string writeText(const std::string& name, const std::string& text) {
        const std::string file = path(name);
        std::ofstream(file) << text;
        return file;
    }
    // A whole file, with one line of port B replaced.
    std::string fileWith(const std::string& name, const std::string& from, const std::string& to) {
        std::string text = slurp(save(applet_, name + "_base"));
        const std::size_t portB = text.find("[Port B]");
        const std::size_t at = text.find(from, portB);
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        return writeText(name, text);
    }

    FakeApplet applet_;
};

// Catches keys out of order, a live reading saved where the cache is asked for (and the reverse), a
// wrong number form, unquoted texts, and a failed reading that drops its key.
TEST_F(ConfigurationTest, SaveWritesEveryKeyOfEveryPort) {
    applet_.text(1, kName) = "C:\\luts\\a.lut";
    applet_.real(1, kRate) = 0.1;
    applet_.hardware[1][kRate] = 0.2;
    EXPECT_EQ(
        slurp(save(applet_, "save")),
        "\n[Port A]\nWIDTH=64;\nOFFSET=0;\nGAP=5;\nRATE=16;\nTRIGGER=1;\nMODE=2;\nNAME='';\nLEVEL=1.25;\n"
        "ACTIVE=1234;\n"
        "\n[Port B]\nWIDTH=64;\nOFFSET=0;\nGAP=5;\nRATE=0.2;\nTRIGGER=1;\nMODE=2;\nNAME='C:\\luts\\a.lut';\n"
        "LEVEL=1.25;\nACTIVE=1235;\n");

    applet_.failingReads = true;
    const std::string text = slurp(save(applet_, "save_failing"));
    EXPECT_NE(text.find("[Port B]\nWIDTH=64;\nOFFSET=0;\nGAP=5;\nRATE=0.1;\n"), std::string::npos) << text;
    EXPECT_NE(text.find("LEVEL=1;\nACTIVE=0;\n"), std::string::npos) << text;
}

// Catches a load that skips a key, calls handlers out of order, runs a handler before every value of
// the port is stored, or re-applies RATE before MODE; and a file that does not come back whole.
TEST_F(ConfigurationTest, SaveLoadSaveIsIdentical) {
    applet_.integer(0, kWidth) = 80;
    applet_.integer(0, kOffset) = 20;
    applet_.integer(0, kGap) = 7;
    applet_.hardware[0][kRate] = 600;  // saved as the hardware's reading
    applet_.text(0, kName) = "x.lut";
    const std::string first = save(applet_, "first");

    FakeApplet fresh;
    ASSERT_TRUE(load(fresh, first));
    // WIDTH 80 with the file's OFFSET 20 fits only because the first pass stored OFFSET before WIDTH's
    // handler ran.
    EXPECT_EQ(fresh.callsOf(0), (std::vector<Call>{{kWidth, 0, 80},
                                                   {kOffset, 0, 20},
                                                   {kTrigger, 0, 1},
                                                   {kMode, 0, 2},
                                                   {kRate, 0, 600},
                                                   {kLevel, 0, 1.25}}));
    EXPECT_EQ(fresh.integer(0, kGap), 7);
    EXPECT_EQ(fresh.text(0, kName), "x.lut");
    const std::string second = save(fresh, "second");
    ASSERT_TRUE(load(applet_, second));
    EXPECT_EQ(slurp(save(applet_, "third")), slurp(second));
}

// Catches a reading at a bound that follows other values refused when its file comes back: the file's
// twelve digits write 200/3 above it, and that value stands for the bound the rate's node holds; a value
// above the bound that is not the bound as written stays refused.
TEST_F(ConfigurationTest, RateAtItsCurrentBoundLoadsAsTheBound) {
    const double bound = 200.0 / 3;
    applet_.rateBound = bound;
    applet_.hardware[1][kRate] = bound;
    const std::string file = save(applet_, "bound");
    ASSERT_NE(slurp(file).find("RATE=66.6666666667;"), std::string::npos);
    FakeApplet fresh;
    fresh.rateBound = bound;
    ASSERT_TRUE(load(fresh, file));
    EXPECT_EQ(fresh.real(1, kRate), bound);
    EXPECT_EQ(fresh.hardware[1][kRate], 66.75);

    FakeApplet refusing;
    refusing.rateBound = bound;
    ASSERT_TRUE(load(refusing, fileWith("above", "RATE=66.6666666667;", "RATE=66.667;")));
    EXPECT_EQ(refusing.real(1, kRate), 8.0);
}

// Catches closing calls made before the port's keys are applied, made for a port that was not read whole,
// or whose refusal fails the load; and an after-load step that is skipped for a port, one that ended early
// included (the tree follows the values put back), or runs for a port the load never reached.
TEST_F(ConfigurationTest, ClosingCallsFollowEachPortReadWhole) {
    const kit::DefaultRow closing[] = {kit::intDefault(kTrigger, 2), kit::intDefault(kMode, 7)};
    const kit::ConfigurationTables tables{kKeys, kTree, kPorts, closing};
    FakeApplet whole;
    ASSERT_TRUE(load(whole, save(applet_, "closing"), tables));
    for (int port = 0; port < kPorts; ++port) {
        const std::vector<Call> calls = whole.callsOf(port);
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[calls.size() - 2], (Call{kTrigger, port, 2}));
        EXPECT_EQ(calls.back(), (Call{kMode, port, 7}));  // refused, and the load still succeeds
    }
    EXPECT_EQ(whole.integer(1, kTrigger), 2);
    EXPECT_EQ(whole.loadedPorts, (std::vector<int>{0, 1}));

    FakeApplet broken;
    EXPECT_FALSE(load(broken, fileWith("closing_missing", "TRIGGER=1;", ""), tables));
    EXPECT_EQ(broken.loadedPorts, (std::vector<int>{0, 1}));
    for (const Call& c : broken.callsOf(1)) EXPECT_NE(c.id, kTrigger);
}

// Catches a missing key in the first pass that leaves file values in the cache, or runs handlers.
TEST_F(ConfigurationTest, MissingKeyInTheFirstPassRestoresThePort) {
    applet_.integer(1, kGap) = 9;
    applet_.integer(1, kWidth) = 70;
    const std::string file = fileWith("missing1", "NAME=", "NOTNAME=");
    FakeApplet target;
    target.text(1, kName) = "kept";
    const kit::PortCache before = target.cache_.port(1);
    EXPECT_FALSE(load(target, file));
    EXPECT_FALSE(target.callsOf(0).empty());  // port A was applied
    EXPECT_TRUE(target.callsOf(1).empty());
    EXPECT_EQ(target.cache_.port(1).int32Values, before.int32Values);
    EXPECT_EQ(target.cache_.port(1).textValues, before.textValues);
}

// Catches a missing key in the second pass that leaves stored-but-unapplied values in the cache, or that
// undoes values whose handlers already ran.
TEST_F(ConfigurationTest, MissingKeyInTheSecondPassRestoresWhatWasNotApplied) {
    applet_.integer(1, kWidth) = 70;
    applet_.integer(1, kGap) = 9;
    applet_.integer(1, kMode) = 1;
    applet_.hardware[1][kLevel] = 3.25;
    applet_.text(1, kName) = "file.lut";
    // TRIGGER is read only by the second pass: its absence ends the load after WIDTH and OFFSET ran,
    // before MODE applied the stored GAP, RATE and NAME and before LEVEL ran.
    const std::string file = fileWith("missing2", "TRIGGER=1;", "");

    FakeApplet target;
    const kit::PortCache before = target.cache_.port(1);
    target.integer(1, kOffset) = 30;
    EXPECT_FALSE(load(target, file));
    EXPECT_EQ(target.integer(1, kWidth), 70);  // applied
    EXPECT_EQ(target.integer(1, kOffset), 0);  // applied
    EXPECT_EQ(target.integer(1, kGap), 5);
    EXPECT_EQ(target.integer(1, kMode), 2);
    EXPECT_EQ(target.text(1, kName), "");
    EXPECT_EQ(target.cache_.port(1).doubleValues, before.doubleValues);
}

// Catches a refused value left in the cache as the file gave it (a get would report a value that is not
// in effect), and a refusal that ends the load.
TEST_F(ConfigurationTest, RefusedValueKeepsTheOldValue) {
    const std::string file = fileWith("refused", "WIDTH=64;", "WIDTH=-3;");
    applet_.integer(1, kWidth) = 48;
    EXPECT_TRUE(load(applet_, file));
    EXPECT_EQ(applet_.integer(1, kWidth), 48);

    // A failed write of a handler that stores before writing: the old value, not the file's, comes back.
    FakeApplet failing;
    failing.integer(1, kOffset) = 3;
    failing.failing[kOffset] = -4711;
    ASSERT_TRUE(load(failing, save(applet_, "refused_source")));
    EXPECT_EQ(failing.integer(1, kOffset), 3);
}

// Catches stored values that skip the tree's static limits (NaN included) or over-long texts.
TEST_F(ConfigurationTest, StoredValuesOutsideTheTreeLimitsKeepTheOldValue) {
    std::string text = slurp(save(applet_, "limits_base"));
    const std::size_t portB = text.find("[Port B]");
    text.replace(text.find("GAP=5;", portB), 6, "GAP=51;");
    text.replace(text.find("NAME='';", portB), 8, "NAME='" + std::string(1024, 'n') + "';");
    text.replace(text.find("GAP=5;"), 6, "GAP=50;");
    applet_.integer(1, kGap) = 12;
    ASSERT_TRUE(load(applet_, writeText("limits", text)));
    EXPECT_EQ(applet_.integer(0, kGap), 50);
    EXPECT_EQ(applet_.integer(1, kGap), 12);
    EXPECT_EQ(applet_.text(1, kName), "");

    EXPECT_TRUE(kit::withinTreeLimits(kTree, kRate, 0, 1000.0));
    EXPECT_FALSE(kit::withinTreeLimits(kTree, kRate, 0, std::nan("")));
    EXPECT_FALSE(kit::withinTreeLimits(kTree, kRate, 0, 0.25));
    EXPECT_TRUE(kit::withinTreeLimits(kTree, 77, 0, -5));  // no limits known
}

// Catches a stored value checked against another port's tree row, or against a later row of its id: each
// port takes the first row of the id that lists it, wherever the id's rows stand in the table.
TEST_F(ConfigurationTest, StoredValuesTakeTheirOwnPortsFirstTreeRow) {
    kit::TreeRow portB = limits(kGap, kit::NodeKind::Int32, 0, 10, 0, 0);
    portB.ports = 2;
    kit::TreeRow portA = limits(kGap, kit::NodeKind::Int32, 0, 50, 0, 0);
    portA.ports = 1;
    const kit::TreeRow tree[] = {limits(kRate, kit::NodeKind::Double, 0, 0, 0.5, 1000.0), portB, portA,
                                 limits(kGap, kit::NodeKind::Int32, 0, 0, 0, 0)};
    const kit::ConfigurationTables tables{kKeys, tree, kPorts, {}};
    std::string text = slurp(save(applet_, "port_rows_base"));
    text.replace(text.find("GAP=5;"), 6, "GAP=30;");
    text.replace(text.find("GAP=5;"), 6, "GAP=30;");
    applet_.integer(1, kGap) = 7;
    ASSERT_TRUE(load(applet_, writeText("port_rows", text), tables));
    EXPECT_EQ(applet_.integer(0, kGap), 30);
    EXPECT_EQ(applet_.integer(1, kGap), 7);
    EXPECT_TRUE(kit::withinTreeLimits(tree, kGap, 0, 30));
    EXPECT_FALSE(kit::withinTreeLimits(tree, kGap, 1, 30));
}

// Catches a stored value its own parameter refuses reaching the cache (and through the handler that
// applies it, the hardware): only values that pass their own parameter's check are stored, others keep
// the value in effect; an unknown mode keeps the old mode and the values it would have applied.
TEST_F(ConfigurationTest, StoredValuesPassTheirOwnParametersCheck) {
    std::string text = slurp(save(applet_, "own_check_base"));
    const std::size_t portB = text.find("[Port B]");
    text.replace(text.find("GAP=5;", portB), 6, "GAP=1;");  // inside the tree's limits
    text.replace(text.find("GAP=5;"), 6, "GAP=8;");
    applet_.integer(1, kGap) = 12;
    ASSERT_TRUE(load(applet_, writeText("own_check", text)));
    EXPECT_EQ(applet_.integer(0, kGap), 8);
    EXPECT_EQ(applet_.integer(1, kGap), 12);

    FakeApplet unknownMode;
    unknownMode.integer(1, kGap) = 12;
    text = slurp(save(applet_, "unknown_mode_base"));
    const std::size_t b = text.find("[Port B]");
    text.replace(text.find("GAP=12;", b), 7, "GAP=20;");
    text.replace(text.find("MODE=2;", b), 7, "MODE=5;");
    ASSERT_TRUE(load(unknownMode, writeText("unknown_mode", text)));
    EXPECT_EQ(unknownMode.integer(1, kMode), 2);
    EXPECT_EQ(unknownMode.integer(1, kGap), 12);  // stored for MODE only, back with MODE's refusal
}

// Catches values of a handler that failed staying stored, and re-applied keys run in the wrong mode or
// given up after one attempt when they depend on each other.
TEST_F(ConfigurationTest, ValuesAppliedByAHandlerFollowItsOutcome) {
    const std::string file = fileWith("applier", "GAP=5;", "GAP=30;");
    applet_.failing[kMode] = -4711;
    EXPECT_TRUE(load(applet_, file));
    EXPECT_EQ(applet_.integer(1, kGap), 5);
    EXPECT_EQ(applet_.integer(1, kMode), 2);
    for (const Call& c : applet_.callsOf(1)) EXPECT_NE(c.id, kRate);  // not re-applied after a failed MODE

    // Mode 1: RATE is stored but not re-applied.
    FakeApplet modeOne;
    ASSERT_TRUE(load(modeOne, fileWith("mode1", "MODE=2;", "MODE=1;")));
    for (const Call& c : modeOne.callsOf(1)) EXPECT_NE(c.id, kRate);

    // RATE first fails (refused by the fake handler) and is tried again once.
    FakeApplet retry;
    retry.failing[kRate] = FG_ERR_VALUE_OUT_OF_RANGE;
    retry.failOnce = true;
    ASSERT_TRUE(load(retry, save(applet_, "retry")));
    int rateCalls = 0;
    for (const Call& c : retry.callsOf(0)) rateCalls += c.id == kRate ? 1 : 0;
    EXPECT_EQ(rateCalls, 2);
    EXPECT_EQ(retry.real(0, kRate), 16);
    EXPECT_EQ(retry.hardware[0][kRate], 16);
}

// Catches defaults skipped after a refusal, ports or rows out of order, and a wrong value form.
TEST(Defaults, EveryRowOnEveryPortInOrder) {
    FakeApplet applet;
    applet.failing[kOffset] = FG_ERR_VALUE_OUT_OF_RANGE;
    const kit::DefaultRow rows[] = {kit::intDefault(kOffset, 30), kit::intDefault(kWidth, 50),
                                    kit::doubleDefault(kLevel, 2.5)};
    kit::applyDefaults(rows, kPorts, applet);
    EXPECT_EQ(applet.calls, (std::vector<Call>{{kOffset, 0, 30},
                                               {kWidth, 0, 50},
                                               {kLevel, 0, 2.5},
                                               {kOffset, 1, 30},
                                               {kWidth, 1, 50},
                                               {kLevel, 1, 2.5}}));
    EXPECT_EQ(applet.integer(1, kOffset), 0);
    EXPECT_EQ(applet.integer(1, kWidth), 50);
    EXPECT_EQ(applet.real(1, kLevel), 2.5);
}

}  // namespace
}  // namespace tarv::test
