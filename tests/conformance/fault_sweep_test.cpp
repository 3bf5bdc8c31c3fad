// Fault sweep: every SDK call that start-up or a parameter's set handler makes is failed in turn on the
// simulated board. Start-up must give the creation code before the SDK handle exists and an object that
// works after it; a handler must return the code, keep the old value and stop writing at the failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "conformance_support.h"

namespace conformance {
namespace {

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

class StartUpFaultSweep : public ConformanceCaseTest {
  protected:
    const StateWrite& probe() const { return under().hints.probe; }

    // The registers the probe parameter writes on each port (the probe that the object works).
    std::vector<std::vector<std::string>> probeRegisters() {
        std::vector<std::vector<std::string>> names(static_cast<std::size_t>(definition().portCount));
        if (!hasProbe(under())) return names;
        auto applet = start(GetParam().value);
        for (std::int32_t port = 0; port < definition().portCount; ++port) {
            board().clearTrace();
            EXPECT_EQ(applet->set(probe().id, probe().value, port), 0);
            for (const TraceEntry& e : board().writes()) names[port].push_back(e.name);
        }
        return names;
    }

    // The object answers: every port's XML, the probe parameter set and read back where its register
    // was found, the handle freed.
    void expectWorks(Applet& applet, const std::string& hidden,
                     const std::vector<std::vector<std::string>>& written, const std::string& context) {
        for (std::int32_t port = 0; port < definition().portCount; ++port) {
            std::uint64_t length = 0;
            EXPECT_EQ(applet.parameterInfoXml(port, nullptr, &length), 0) << context << ", port " << port;
            EXPECT_GT(length, 0u) << context;
            bool reachable = true;
            for (const std::string& name : written[port]) reachable = reachable && name != hidden;
            if (!hasProbe(under())) continue;
            const std::int32_t code = applet.set(probe().id, probe().value, port);
            if (!reachable) continue;  // its register was not found: any refusal, but no crash
            EXPECT_EQ(code, 0) << context << ", port " << port;
            std::int32_t value = -1;
            EXPECT_EQ(applet.get(probe().id, &value, port), 0) << context;
            EXPECT_EQ(value, probe().value) << context << ", port " << port;
        }
        EXPECT_EQ(applet.free(), 0) << context;
    }
};

// Catches a start-up that crashes, leaks, returns a half-made object after a failed handle creation, or
// gives up on an object whose later SDK calls failed.
TEST_P(StartUpFaultSweep, EachSdkCallFailsInTurn) {
    const std::int32_t flags = GetParam().value;
    const auto written = probeRegisters();
    board().reset();
    {
        auto clean = start(flags);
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
        auto applet = start(flags, &errorWord);
        if (in.describe == "handle creation") {
            EXPECT_EQ(applet, nullptr) << context;
            EXPECT_EQ(errorWord, kInjectedCode) << context;
        } else {
            ASSERT_NE(applet, nullptr) << context;
            EXPECT_EQ(errorWord, 0) << context;
            expectWorks(*applet,
                        calls[k].function == PELCORE5_FN_GET_PARAMETER_ID_BY_NAME ? calls[k].name : "",
                        written, context);
        }
        applet.reset();
        EXPECT_EQ(board().liveHandles(), 0) << context;
        EXPECT_EQ(zolbin_sim_live_count(), liveApplets) << context;
        if (HasFailure()) break;  // one context is enough to find the fault
    }
    EXPECT_GE(injected, definition().registers.size()) << "start-up looks up every listed register";
}

CONFORMANCE_INSTANTIATE_CASES(StartUpFaultSweep, startFlagCases);

// ---- parameters ----------------------------------------------------------------------------------------

// The writes that bring a port into the state where the parameter takes another value; a file to load
// for a text parameter that loads one (where served).
void prepare(const AppletUnderTest& under, Applet& applet, const Settable& s, const std::string& file) {
    for (const Prerequisite& p : under.hints.prerequisites) {
        if (p.id != s.id) continue;
        for (const StateWrite& w : p.writes) EXPECT_EQ(applet.set(w.id, w.value, s.port), 0) << s.fgName;
    }
    if (s.kind != PARAMETER_NODE_STRING) return;
    for (const tarv::kit::CacheRow& text : under.definition->cache) {
        if (text.form == tarv::kit::CacheForm::Text && text.id != s.id)
            applet.setText(text.id, file.c_str(), s.port);
    }
}

std::size_t updaterReads(const AppletUnderTest& under, std::int32_t id) {
    for (const UpdaterReads& u : under.hints.updaterReads)
        if (u.id == id) return u.trailingReads;
    return 0;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether the writes before the failure put a register in effect that the parameter's get reads back.
bool readBackWritten(const AppletUnderTest& under, std::int32_t id, const std::vector<TraceEntry>& calls,
                     std::size_t failed) {
    for (const ReadBack& r : under.hints.readBacks) {
        if (r.id != id) continue;
        for (std::size_t i = 0; i < failed; ++i)
            if (calls[i].isSet() && endsWith(calls[i].name, r.registerEnd)) return true;
    }
    return false;
}

// The code a handler reports when the call fails: its own for a design parameter it names, else the
// injected one.
std::int32_t reportedCode(const AppletUnderTest& under, const TraceEntry& failed) {
    for (const OwnFailureCode& own : under.hints.ownFailureCodes)
        if (endsWith(failed.name, own.registerEnd)) return own.code;
    return kInjectedCode;
}

class ParameterFaultSweep : public ConformanceCaseTest {
  protected:
    void SetUp() override {
        ConformanceCaseTest::SetUp();
        preparedFile_ = scratch_.file("prepared.lut");
        savedFile_ = scratch_.file("saved.lut");
    }

    // A fresh object in the parameter's prepared state, its current value read; the code of the read.
    std::unique_ptr<Applet> prepared(const Settable& s, Value* current, std::int32_t* readCode = nullptr) {
        auto applet = start();
        EXPECT_NE(applet, nullptr);
        if (applet == nullptr) return applet;
        prepare(under(), *applet, s, preparedFile_);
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
        // Texts: the file the preparation made (a loading parameter reads it), else a new one.
        std::vector<Value> values = candidates(s, current, preparedFile_);
        if (s.kind == PARAMETER_NODE_STRING) values.push_back(candidates(s, current, savedFile_).front());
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

    ScratchDir scratch_;
    std::string preparedFile_, savedFile_;
};

// Catches a set handler that, when one of its SDK calls fails, crashes, reports success or another
// code, reports the new value although it is not in effect, or goes on writing after the failure.
TEST_P(ParameterFaultSweep, EachSdkCallOfEachHandlerFailsInTurn) {
    std::vector<Settable> settables;
    {
        auto applet = start();
        ASSERT_NE(applet, nullptr);
        settables = parameters(under(), *applet, GetParam().value);
    }
    // The port's tree reports every settable parameter its rows give it (those served so far).
    std::set<std::int32_t> expected;
    for (const tarv::kit::TreeRow& row : definition().tree) {
        if (((row.ports >> GetParam().value) & 1u) != 0 && writable(under(), row.id) &&
            !unserved(under(), row.id))
            expected.insert(row.id);
    }
    if (expected.empty() && !hasProbe(under())) GTEST_SKIP() << "no settable parameter yet";
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(settables.size(), expected.size()) << "the port's tree reports its settable parameters";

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
        const std::size_t trailing = updaterReads(under(), s.id);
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
            EXPECT_EQ(code, swallowed ? 0 : reportedCode(under(), clean[k])) << context;
            std::vector<std::string> expected, actual;
            const std::size_t made = swallowed ? clean.size() : k + 1;
            for (std::size_t i = 0; i < made; ++i)
                if (clean[i].isSet()) expected.push_back(request(clean[i]));
            for (const TraceEntry& e : valueCalls())
                if (e.isSet()) actual.push_back(request(e));
            EXPECT_EQ(actual, expected) << context;
            Value after;
            EXPECT_EQ(readValue(*applet, s, &after), 0) << context;
            const bool inEffect = swallowed || readBackWritten(under(), s.id, clean, k);
            EXPECT_EQ(after, inEffect ? applied : before) << context;
            EXPECT_EQ(applet->free(), 0) << context;
        }
    }
    if (!notRouted.empty()) {
        std::string list;
        for (const std::string& n : notRouted) list += " " + n;
        std::printf("[ NOTE     ] port %d: not served yet (-2070 or -12):%s\n", GetParam().value,
                    list.c_str());
    }
    EXPECT_GT(swept, 0u);
    EXPECT_GT(injected, 0u);
    std::printf("[ NOTE     ] port %d: %zu parameters swept, %zu failures injected\n", GetParam().value,
                swept, injected);
}

CONFORMANCE_INSTANTIATE_CASES(ParameterFaultSweep, portCases);

}  // namespace
}  // namespace conformance
