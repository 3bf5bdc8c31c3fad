// Fault sweep: every SDK call that start-up or a parameter's set handler makes is failed in turn on the
// simulated board. Start-up must give the creation code before the SDK handle exists and an object that
// works after it; a handler must return the code, keep the old value and stop writing at the failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "robustness_support.h"
#include "tarv/kit/fg_ids.h"
#include "zolbin_sim.h"

namespace robustness_test {
namespace {

namespace ids = tarv::kit::fg;

// How an observed SDK call is made to fail when it is made again: the nth call of its kind to its name.
struct Injection {
    bool possible = false;
    std::string describe;
};

Injection arm(const std::vector<TraceEntry>& calls, std::size_t k) {
    const TraceEntry& e = calls[k];
    Injection in;
    if (e.function == PELCORE5_FN_INIT_HANDLE || e.function == PELCORE5_FN_INIT_HANDLE_SLAVE_AWARE) {
        board().failInit(1, kInjectedCode);
        in.describe = "handle creation";
    } else if (e.function == PELCORE5_FN_GET_PARAMETER_ID_BY_NAME) {
        for (std::size_t i = 0; i < k; ++i)
            if (calls[i].function == e.function && calls[i].name == e.name) return in;  // hidden at its first
        board().hideName(e.name);
        in.describe = "look-up of " + e.name;
    } else if (e.isSet() || e.isGet()) {
        std::int32_t nth = 0;
        for (std::size_t i = 0; i <= k; ++i)
            if (calls[i].isSet() == e.isSet() && calls[i].isGet() == e.isGet() && calls[i].name == e.name)
                ++nth;
        if (e.isSet())
            board().failSet(e.name, nth, kInjectedCode);
        else
            board().failGet(e.name, nth, kInjectedCode);
        in.describe = std::string(e.isSet() ? "set #" : "get #") + std::to_string(nth) + " of " + e.name;
    } else {
        return in;
    }
    in.possible = true;
    return in;
}

// ---- start-up ------------------------------------------------------------------------------------------

class StartUpFaultSweep : public brelmont_test::BrelmontTest,
                          public ::testing::WithParamInterface<std::int32_t> {
  protected:
    // The registers FG_CXP_TRIGGER_PACKET_MODE writes on each port (the probe that the object works).
    std::vector<std::vector<std::string>> probeRegisters() {
        std::vector<std::vector<std::string>> names(kPortCount);
        auto applet = brelmont_test::start(GetParam());
        for (std::int32_t port = 0; port < kPortCount; ++port) {
            board().clearTrace();
            EXPECT_EQ(applet->set(ids::FG_CXP_TRIGGER_PACKET_MODE, 1, port), 0);
            for (const TraceEntry& e : board().writes()) names[port].push_back(e.name);
        }
        return names;
    }

    // The object answers: every port's XML, the probe parameter set and read back where its register
    // was found, the handle freed.
    void expectWorks(Applet& applet, const std::string& hidden,
                     const std::vector<std::vector<std::string>>& probe, const std::string& context) {
        for (std::int32_t port = 0; port < kPortCount; ++port) {
            std::uint64_t length = 0;
            EXPECT_EQ(applet.parameterInfoXml(port, nullptr, &length), 0) << context << ", port " << port;
            EXPECT_GT(length, 0u) << context;
            bool reachable = true;
            for (const std::string& name : probe[port]) reachable = reachable && name != hidden;
            const std::int32_t code = applet.set(ids::FG_CXP_TRIGGER_PACKET_MODE, 1, port);
            if (!reachable) continue;  // its register was not found: any refusal, but no crash
            EXPECT_EQ(code, 0) << context << ", port " << port;
            std::int32_t value = -1;
            EXPECT_EQ(applet.get(ids::FG_CXP_TRIGGER_PACKET_MODE, &value, port), 0) << context;
            EXPECT_EQ(value, 1) << context << ", port " << port;
        }
        EXPECT_EQ(applet.free(), 0) << context;
    }
};

// Catches a start-up that crashes, leaks, returns a half-made object after a failed handle creation, or
// gives up on an object whose later SDK calls failed.
TEST_P(StartUpFaultSweep, EachSdkCallFailsInTurn) {
    const std::int32_t flags = GetParam();
    const auto probe = probeRegisters();
    board().reset();
    {
        auto clean = brelmont_test::start(flags);
        ASSERT_NE(clean, nullptr);
    }
    const std::vector<TraceEntry> calls = board().trace();
    ASSERT_FALSE(calls.empty());
    const std::int32_t liveApplets = zolbin_sim_live_count();

    std::size_t injected = 0;
    for (std::size_t k = 0; k < calls.size(); ++k) {
        if (calls[k].function == PELCORE5_FN_FREE_GRABBER) break;  // the clean run's own tear-down
        board().reset();
        const Injection in = arm(calls, k);
        if (!in.possible) continue;
        ++injected;
        const std::string context = "flags " + std::to_string(flags) + ", failed " + in.describe;
        std::int32_t errorWord = 12345;
        auto applet = brelmont_test::start(flags, &errorWord);
        if (in.describe == "handle creation") {
            EXPECT_EQ(applet, nullptr) << context;
            EXPECT_EQ(errorWord, kInjectedCode) << context;
        } else {
            ASSERT_NE(applet, nullptr) << context;
            EXPECT_EQ(errorWord, 0) << context;
            expectWorks(*applet,
                        calls[k].function == PELCORE5_FN_GET_PARAMETER_ID_BY_NAME ? calls[k].name : "", probe,
                        context);
        }
        applet.reset();
        EXPECT_EQ(board().liveHandles(), 0) << context;
        EXPECT_EQ(zolbin_sim_live_count(), liveApplets) << context;
        if (HasFailure()) break;  // one context is enough to find the fault
    }
    EXPECT_GT(injected, 100u) << "start-up makes hundreds of SDK calls";
}

INSTANTIATE_TEST_SUITE_P(Flags, StartUpFaultSweep, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Defaults" : "NoDefaults"; });

// ---- parameters ----------------------------------------------------------------------------------------

// Parameters that take another value only in a state start-up does not leave: the writes that lead there.
struct Prerequisite {
    std::int32_t id;
    std::vector<std::pair<std::int32_t, std::int32_t>> writes;  // (id, value) in order, on the same port
};
const Prerequisite kPrerequisites[] = {
    // software trigger, active, queued (so that the busy flag is not asked)
    {ids::FG_SENDSOFTWARETRIGGER,
     {{ids::FG_AREATRIGGERMODE, 4}, {ids::FG_TRIGGERSTATE, 0}, {ids::FG_TRIGGERQUEUE_MODE, 1}}},
    {ids::FG_IMG_SELECT, {{ids::FG_IMG_SELECT_PERIOD, 4}}},
    {ids::FG_TRIGGERIN_DOWNSCALE_PHASE, {{ids::FG_TRIGGERIN_DOWNSCALE, 4}}},
    {ids::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, {{ids::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 4}}},
    {ids::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, {{ids::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 4}}},
    {ids::FG_CAMERASIMULATOR_LINE_GAP, {{ids::FG_CAMERASIMULATOR_SELECT_MODE, 0}}},  // pixel-frequency mode
    {ids::FG_CAMERASIMULATOR_FRAME_GAP, {{ids::FG_CAMERASIMULATOR_SELECT_MODE, 0}}},
};

void prepare(Applet& applet, const Settable& s, const std::string& lutFile) {
    for (const Prerequisite& p : kPrerequisites) {
        if (p.id != s.id) continue;
        for (const auto& [id, value] : p.writes) EXPECT_EQ(applet.set(id, value, s.port), 0) << s.fgName;
    }
    if (s.id == ids::FG_LUT_CUSTOM_FILE) {
        applet.setText(ids::FG_LUT_SAVE_FILE, lutFile.c_str(), s.port);  // a file to load, where served
    }
}

// Handlers whose limit updaters read the hardware once the parameter is applied. The updaters swallow a
// failed read and leave their node's limit as it was, so the set succeeds with every write made. The count
// is the reads the updaters make at the end of the handler's calls, in the state the sweep prepares.
struct UpdaterReads {
    std::int32_t id;
    std::size_t trailingReads;
};
// Every geometry and timing handler of the simulator ends with the rate updaters, which read the rates
// of the current mode (the height and select-mode handlers after those of the rate handler they call).
const UpdaterReads kUpdaterReads[] = {
    {ids::FG_CAMERASIMULATOR_WIDTH, 2},           {ids::FG_CAMERASIMULATOR_HEIGHT, 4},
    {ids::FG_CAMERASIMULATOR_LINERATE, 3},        {ids::FG_CAMERASIMULATOR_FRAMERATE, 2},
    {ids::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 1}, {ids::FG_CAMERASIMULATOR_SELECT_MODE, 6},
    {ids::FG_CAMERASIMULATOR_LINE_GAP, 3},        {ids::FG_CAMERASIMULATOR_FRAME_GAP, 3},
};

std::size_t updaterReads(std::int32_t id) {
    for (const UpdaterReads& u : kUpdaterReads)
        if (u.id == id) return u.trailingReads;
    return 0;
}

// Gets computed from a register their handler writes: once that write is made, a later failure leaves the
// new value in effect and the get reports it (the handler's cached value still goes back).
struct ReadBack {
    std::int32_t id;
    const char* registerEnd;
};
const ReadBack kReadBacks[] = {
    {ids::FG_CAMERASIMULATOR_FRAMERATE, "_PixelFrequency_SequenceLength_ImageWidth"},
};

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether the writes before the failure put a register in effect that the parameter's get reads back.
bool readBackWritten(std::int32_t id, const std::vector<TraceEntry>& calls, std::size_t failed) {
    for (const ReadBack& r : kReadBacks) {
        if (r.id != id) continue;
        for (std::size_t i = 0; i < failed; ++i)
            if (calls[i].isSet() && endsWith(calls[i].name, r.registerEnd)) return true;
    }
    return false;
}

class ParameterFaultSweep : public brelmont_test::BrelmontTest,
                            public ::testing::WithParamInterface<std::int32_t> {
  protected:
    void SetUp() override {
        BrelmontTest::SetUp();
        lutFile_ = scratch_.file("prepared.lut");
        savedFile_ = scratch_.file("saved.lut");
    }

    // A fresh object in the parameter's prepared state, its current value read; the code of the read.
    std::unique_ptr<Applet> prepared(const Settable& s, Value* current, std::int32_t* readCode = nullptr) {
        auto applet = brelmont_test::start();
        EXPECT_NE(applet, nullptr);
        if (applet == nullptr) return applet;
        prepare(*applet, s, lutFile_);
        const std::int32_t code = readValue(*applet, s, current);
        if (readCode != nullptr)
            *readCode = code;
        else
            EXPECT_EQ(code, 0) << s.fgName << " port " << s.port;
        board().reset();
        return applet;
    }

    // A value the handler accepts on a fresh object; the last refusal in *code when none is.
    bool chooseValue(const Settable& s, Value* chosen, std::int32_t* code) {
        Value current;
        auto applet = prepared(s, &current, code);
        if (*code != 0) return false;
        const std::string file = s.id == ids::FG_LUT_CUSTOM_FILE ? lutFile_ : savedFile_;
        std::vector<Value> values = candidates(s, current, file);
        if (values.empty()) values.push_back(current);  // a single-valued parameter: its one value again
        for (const Value& v : values) {
            *code = writeValue(*applet, s, v);
            if (*code == 0) {
                *chosen = v;
                return true;
            }
        }
        return false;
    }

    brelmont_test::ScratchDir scratch_;
    std::string lutFile_, savedFile_;
};

// Catches a set handler that, when one of its SDK calls fails, crashes, reports success or another
// code, reports the new value although it is not in effect, or goes on writing after the failure.
TEST_P(ParameterFaultSweep, EachSdkCallOfEachHandlerFailsInTurn) {
    std::vector<Settable> settables;
    {
        auto applet = brelmont_test::start();
        ASSERT_NE(applet, nullptr);
        settables = parameters(*applet, GetParam());
    }
    ASSERT_GT(settables.size(), 10u) << "the port's tree reports its settable parameters";

    std::size_t swept = 0, injected = 0;
    std::vector<std::string> notRouted;
    for (const Settable& s : settables) {
        const std::string name = s.fgName + " on port " + std::to_string(s.port);
        Value chosen;
        std::int32_t refusal = 0;
        if (!chooseValue(s, &chosen, &refusal)) {
            if (refusal == FG_ERR_INVALID_PARAMETER || refusal == FG_ERR_NOT_AVAILABLE) {
                notRouted.push_back(s.fgName);  // not routed or not served by the applet yet
                continue;
            }
            ADD_FAILURE() << name << " takes none of the values its tree allows; last code " << refusal;
            continue;
        }
        ++swept;

        // The clean run: the calls the handler makes when nothing fails.
        Value old, applied;
        std::vector<TraceEntry> clean;
        {
            auto applet = prepared(s, &old);
            ASSERT_EQ(writeValue(*applet, s, chosen), 0) << name;
            clean = valueCalls();
            ASSERT_EQ(readValue(*applet, s, &applied), 0) << name;
        }
        const std::size_t trailing = updaterReads(s.id);
        ASSERT_LE(trailing, clean.size()) << name;
        const std::size_t firstUpdaterRead = clean.size() - trailing;
        for (std::size_t i = firstUpdaterRead; i < clean.size(); ++i)
            ASSERT_TRUE(clean[i].isGet()) << name << ": the limit updaters' reads end the handler's calls";

        for (std::size_t k = 0; k < clean.size(); ++k) {
            Value before;
            auto applet = prepared(s, &before);
            const Injection in = arm(clean, k);
            ASSERT_TRUE(in.possible);
            ++injected;
            const std::string context =
                name + " = " + ::testing::PrintToString(chosen) + ", failed " + in.describe;

            // A failed read in a limit updater is swallowed: the set stands in full. Any other failure is
            // returned, the writes stop at it and the old value stays, unless a write before it is read back.
            const bool swallowed = k >= firstUpdaterRead;
            const std::int32_t code = writeValue(*applet, s, chosen);
            EXPECT_EQ(code, swallowed ? 0 : kInjectedCode) << context;
            std::vector<std::string> expected, actual;
            const std::size_t made = swallowed ? clean.size() : k + 1;
            for (std::size_t i = 0; i < made; ++i)
                if (clean[i].isSet()) expected.push_back(request(clean[i]));
            for (const TraceEntry& e : valueCalls())
                if (e.isSet()) actual.push_back(request(e));
            EXPECT_EQ(actual, expected) << context;
            Value after;
            EXPECT_EQ(readValue(*applet, s, &after), 0) << context;
            const bool inEffect = swallowed || readBackWritten(s.id, clean, k);
            EXPECT_EQ(after, inEffect ? applied : before) << context;
            EXPECT_EQ(applet->free(), 0) << context;
        }
    }
    if (!notRouted.empty()) {
        std::string list;
        for (const std::string& n : notRouted) list += " " + n;
        std::printf("[ NOTE     ] port %d: not served yet (-2070 or -12):%s\n", GetParam(), list.c_str());
    }
    EXPECT_GT(swept, 0u);
    EXPECT_GT(injected, 0u);
    std::printf("[ NOTE     ] port %d: %zu parameters swept, %zu failures injected\n", GetParam(), swept,
                injected);
}

INSTANTIATE_TEST_SUITE_P(Ports, ParameterFaultSweep, ::testing::Range(0, kPortCount));

}  // namespace
}  // namespace robustness_test
