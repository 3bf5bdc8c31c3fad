// What a user saved comes back: seeded random sequences of sets of the keys a configuration file holds,
// on one port, then a save, a load into a fresh object and a load into the same object after further
// sets. Every key the file holds is drawn whatever its access in the mode in use (a read-only rate's
// handler still acts), at its limits and inside them. After every accepted set every readable number of
// every port must lie within its node's limits; after the loads both objects must read the same on every
// readable node of every port (value and access), save the same bytes, and stay equal through the same
// switches of every enumeration the file holds. A failing sequence is shrunk to the shortest one that
// still fails and printed.
//
// CI runs a fixed seed and kDefaultCount sequences per applet (split over its ports);
// TARV_ROUNDTRIP_SEED and TARV_ROUNDTRIP_COUNT (sequences per applet) select others for longer runs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "conformance_support.h"

namespace conformance {
namespace {

constexpr std::uint64_t kDefaultSeed = 20260060;
constexpr int kDefaultCount = 100;
constexpr int kLongestSequence = 12;
constexpr int kShrunkFailures = 3;  // failures shrunk and printed per port; the others are counted

// Read-only values that change without a set, left out of the comparison: the digital inputs and the
// counters and flags the running hardware moves.
const std::set<std::string>& statusValues() {
    static const std::set<std::string> names{
        "FG_DIGIO_INPUT",
    };
    return names;
}

std::uint64_t environmentNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    return std::strtoull(text, nullptr, 0);
}

// One set of a sequence, on the port under test.
struct Step {
    std::int32_t id;
    std::string name;
    Value value;
};

struct Case {
    std::vector<Step> before;   // the sets before the save
    std::vector<Step> further;  // the sets between the save and the load into the same object
};

// A value as text, a double with the given significant digits.
std::string text(const Value& v, int digits) {
    if (v.type != FG_PARAM_TYPE_DOUBLE) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, v.real);
    return buffer;
}

std::string describe(const std::vector<Step>& steps) {
    std::string out;
    for (const Step& s : steps) out += "  set " + s.name + " " + text(s.value, 17) + "\n";
    return out;
}

// Every readable value of every port: "port name" -> access and value as text (doubles as twelve
// significant digits are compared apart).
struct Reading {
    std::int32_t access = 0;
    Value value;
    std::int32_t code = 0;
};
using State = std::map<std::string, Reading>;

bool sameDouble(double a, double b) {
    if (a == b || (std::isnan(a) && std::isnan(b))) return true;
    return std::fabs(a - b) <= 1e-11 * std::max(std::fabs(a), std::fabs(b));
}

bool sameReading(const Reading& a, const Reading& b) {
    if (a.access != b.access || a.code != b.code || a.value.type != b.value.type) return false;
    if (a.value.type == FG_PARAM_TYPE_DOUBLE) return sameDouble(a.value.real, b.value.real);
    return a.value == b.value;
}

std::string show(const Reading& r) {
    const std::string code = r.code != 0 ? "code " + std::to_string(r.code) + " " : "";
    return code + text(r.value, 15) + " access " + std::to_string(r.access);
}

// The differences of two states, one line each; empty when equal.
std::string differences(const State& expected, const State& actual) {
    std::ostringstream out;
    for (const auto& [key, reading] : expected) {
        const auto other = actual.find(key);
        if (other == actual.end()) {
            out << "    " << key << ": missing\n";
        } else if (!sameReading(reading, other->second)) {
            out << "    " << key << ": " << show(reading) << " became " << show(other->second) << "\n";
        }
    }
    for (const auto& [key, reading] : actual)
        if (expected.find(key) == expected.end()) out << "    " << key << ": new\n";
    return out.str();
}

class RoundTrip : public ConformanceCaseTest {
  protected:
    void SetUp() override {
        ConformanceCaseTest::SetUp();
        for (const tarv::kit::ConfigKeyRow& key : definition().configKeys) {
            if (key.load == tarv::kit::ConfigLoad::Skip || key.form == tarv::kit::ConfigForm::Text) continue;
            if (pendingSetter(under(), key.id)) continue;
            keys_.insert(key.id);
        }
    }
    std::int32_t port() const { return GetParam().value; }

    // Two applet objects at once, each on a board of its own.
    std::unique_ptr<Applet> startOn(int board) const {
        static char boards[2];
        return Applet::start(library(), &boards[board]);
    }

    State stateOf(Applet& applet) const {
        State state;
        for (std::int32_t p = 0; p < definition().portCount; ++p) {
            for (const Settable& s : parameters(under(), applet, p, false)) {
                if ((s.access & 1) == 0 || statusValues().count(s.fgName) != 0) continue;
                Reading r;
                r.access = s.access;
                r.code = readValue(applet, s, &r.value);
                state[std::to_string(p) + " " + s.fgName] = r;
            }
        }
        return state;
    }

    // The port's parameters with a set handler that the file holds, writable in the mode in use or not.
    std::vector<Settable> settableKeys(Applet& applet) const {
        std::vector<Settable> out;
        for (const Settable& s : parameters(under(), applet, port()))
            if (keys_.count(s.id) != 0 && formOf(s) != FG_PARAM_TYPE_CHAR_PTR) out.push_back(s);
        return out;
    }

    // A number's reading, when the get succeeds and gives one: a get that leaves the caller's value as it
    // was (the slot counts outside the pixel-frequency mode) gives none.
    static bool reading(Applet& applet, const Settable& s, Value* out) {
        out->type = formOf(s);
        if (out->type == FG_PARAM_TYPE_DOUBLE) return applet.get(s.id, &out->real, s.port) == 0;
        std::int64_t first = 0x5A5A5A5A, second = 0x25252525;
        if (out->type == FG_PARAM_TYPE_INT64_T) {
            if (applet.get(s.id, &first, s.port) != 0 || applet.get(s.id, &second, s.port) != 0) return false;
        } else {
            std::int32_t a = 0x5A5A5A5A, b = 0x25252525;
            if (applet.get(s.id, &a, s.port) != 0 || applet.get(s.id, &b, s.port) != 0) return false;
            first = a;
            second = b;
        }
        out->integer = first;
        return first == second;
    }

    // The first readable number of any port that lies outside its node's limits as the tree shows them
    // now (a value that is not a number included); nothing when all lie within. Read-only nodes whose
    // range is 0..0 show no limits and are left out.
    std::optional<std::string> outsideLimits(Applet& applet) const {
        for (std::int32_t p = 0; p < definition().portCount; ++p) {
            for (const Settable& s : parameters(under(), applet, p, false)) {
                if ((s.access & 1) == 0 || statusValues().count(s.fgName) != 0) continue;
                const bool integer = s.kind == PARAMETER_NODE_INT32 ||
                                     s.kind == PARAMETER_NODE_SIGNED_INT32 || s.kind == PARAMETER_NODE_INT64;
                if (!integer && s.kind != PARAMETER_NODE_DOUBLE) continue;
                // A read-only node with the empty range 0..0 shows no limits (versions, counters).
                const bool noLimits = integer ? s.min == 0 && s.max == 0 : s.dmin == 0 && s.dmax == 0;
                if ((s.access & 2) == 0 && noLimits) continue;
                Value v;
                if (!reading(applet, s, &v)) continue;
                // Kind 1 holds unsigned 32-bit values: its limits and reading compare as such.
                const bool unsignedKind = s.kind == PARAMETER_NODE_INT32;
                const auto number = [&](std::int64_t x) {
                    return unsignedKind ? std::int64_t{static_cast<std::uint32_t>(x)} : x;
                };
                const std::int64_t min = number(s.min), max = number(s.max);
                const bool within = integer ? number(v.integer) >= min && number(v.integer) <= max
                                            : v.real >= s.dmin && v.real <= s.dmax;
                if (within) continue;
                std::ostringstream out;
                out << "port " << p << " " << s.fgName << " reads "
                    << (integer ? std::to_string(number(v.integer)) : text(v, 17)) << " outside ";
                if (integer) {
                    out << min << ".." << max;
                } else {
                    out << text(Value{FG_PARAM_TYPE_DOUBLE, 0, s.dmin, {}, {}}, 17) << ".."
                        << text(Value{FG_PARAM_TYPE_DOUBLE, 0, s.dmax, {}, {}}, 17);
                }
                return out.str();
            }
        }
        return std::nullopt;
    }

    // A value within the node's current limits: its bounds often, else uniform (doubles with nine
    // significant digits, as a user writes them, and on a logarithmic scale over wide ranges).
    static Value randomValue(const Settable& s, std::mt19937_64& rng) {
        Value v;
        v.type = formOf(s);
        std::uniform_int_distribution<int> pick(0, 7);
        const int shape = pick(rng);
        if (s.kind == PARAMETER_NODE_ENUM) {
            std::uniform_int_distribution<std::size_t> entry(0, s.entries.size() - 1);
            v.integer = s.entries[entry(rng)];
        } else if (v.type == FG_PARAM_TYPE_DOUBLE) {
            if (shape == 0) {
                v.real = s.dmin;
            } else if (shape == 1) {
                v.real = s.dmax;
            } else if (s.dmin > 0 && s.dmax / s.dmin > 1000 && shape < 5) {
                std::uniform_real_distribution<double> exponent(std::log(s.dmin), std::log(s.dmax));
                v.real = std::exp(exponent(rng));
            } else {
                std::uniform_real_distribution<double> real(s.dmin, s.dmax);
                v.real = real(rng);
            }
            char digits[40];
            std::snprintf(digits, sizeof digits, "%.9g", v.real);
            v.real = std::clamp(std::strtod(digits, nullptr), s.dmin, s.dmax);
        } else {
            const std::int64_t step = s.inc > 0 ? s.inc : 1;
            const std::int64_t steps = (s.max - s.min) / step;
            std::int64_t k = 0;
            if (shape == 1) {
                k = steps;
            } else if (shape == 2 || shape == 3) {
                std::uniform_int_distribution<std::int64_t> small(0, std::min<std::int64_t>(steps, 16));
                k = small(rng);
            } else if (shape > 3) {
                std::uniform_int_distribution<std::int64_t> any(0, steps);
                k = any(rng);
            }
            v.integer = s.min + k * step;
        }
        return v;
    }

    // A random sequence of sets, each drawn from the tree as the sets before it left it, enumerations
    // (the mode-type keys) about every second set; the steps the object took part in.
    std::vector<Step> randomSteps(Applet& applet, std::mt19937_64& rng) const {
        std::vector<Step> steps;
        std::uniform_int_distribution<int> length(1, kLongestSequence);
        const int n = length(rng);
        for (int i = 0; i < n; ++i) {
            const std::vector<Settable> settable = settableKeys(applet);
            if (settable.empty()) break;
            std::vector<const Settable*> modes;
            for (const Settable& s : settable)
                if (s.kind == PARAMETER_NODE_ENUM && !s.entries.empty()) modes.push_back(&s);
            std::uniform_int_distribution<int> coin(0, 1);
            const Settable* chosen = nullptr;
            if (!modes.empty() && coin(rng) == 0) {
                std::uniform_int_distribution<std::size_t> any(0, modes.size() - 1);
                chosen = modes[any(rng)];
            } else {
                std::uniform_int_distribution<std::size_t> any(0, settable.size() - 1);
                chosen = &settable[any(rng)];
            }
            Step step{chosen->id, chosen->fgName, randomValue(*chosen, rng)};
            writeValue(applet, *chosen, step.value);
            steps.push_back(step);
        }
        return steps;
    }

    // Applies the steps; after each accepted one every readable number must lie within its limits, and
    // each refused one must leave every register of the board as it was.
    std::optional<std::string> apply(Applet& applet, const std::vector<Step>& steps) const {
        for (const Step& step : steps) {
            Settable s;
            s.id = step.id;
            s.port = port();
            const std::string registers = board().dumpWritten(applet.board());
            const std::int32_t code = writeValue(applet, s, step.value);
            const std::string what = "set " + step.name + " " + text(step.value, 17);
            if (code != 0) {
                const std::string after = board().dumpWritten(applet.board());
                if (after != registers) {
                    return what + " answers " + std::to_string(code) + " but changed registers:\n" +
                           lineDiff(registers, after);
                }
                continue;
            }
            if (const std::optional<std::string> outside = outsideLimits(applet))
                return "after " + what + ": " + *outside;
        }
        return std::nullopt;
    }

    std::string save(Applet& applet, const std::string& name) const {
        const std::string path = dir_.file(name);
        if (applet.saveConfig(path.c_str()) != 0) return "<save failed>";
        return readFile(path);
    }

    // The enumerations of the file on the port under test, with their entries.
    std::vector<Settable> modeKeys(Applet& applet) const {
        std::vector<Settable> out;
        for (const Settable& s : parameters(under(), applet, port()))
            if (s.kind == PARAMETER_NODE_ENUM && keys_.count(s.id) != 0) out.push_back(s);
        return out;
    }

    // Runs the property on one case; what failed, or nothing.
    std::optional<std::string> check(const Case& c) const {
        std::unique_ptr<Applet> saver = startOn(0);
        std::unique_ptr<Applet> loader = startOn(1);
        if (!saver || !loader) return "start-up failed";
        if (std::optional<std::string> outside = apply(*saver, c.before)) return outside;
        const State atSave = stateOf(*saver);
        const std::string a = save(*saver, "a.kxp");
        if (loader->loadConfig(dir_.file("a.kxp").c_str()) != 0) return "the load into a fresh object failed";
        std::string diff = differences(atSave, stateOf(*loader));
        if (!diff.empty()) return "after the load into a fresh object:\n" + diff;
        if (save(*loader, "b.kxp") != a)
            return "the fresh object saves other bytes:\n" + lineDiff(a, save(*loader, "b.kxp"));

        for (const Settable& mode : modeKeys(*saver)) {
            Value original;
            readValue(*saver, mode, &original);
            std::vector<Value> values;
            for (std::int32_t entry : mode.entries) {
                Value v = original;
                v.integer = entry;
                values.push_back(v);
            }
            values.push_back(original);
            for (const Value& v : values) {
                const std::int32_t first = writeValue(*saver, mode, v);
                const std::int32_t second = writeValue(*loader, mode, v);
                if (first != second) {
                    return "set " + mode.fgName + " " + std::to_string(v.integer) + " answers " +
                           std::to_string(first) + " on the saving object, " + std::to_string(second) +
                           " on the loaded one";
                }
            }
            diff = differences(stateOf(*saver), stateOf(*loader));
            if (!diff.empty()) return "after switching " + mode.fgName + " through its entries:\n" + diff;
        }

        if (std::optional<std::string> outside = apply(*saver, c.further)) return outside;
        if (saver->loadConfig(dir_.file("a.kxp").c_str()) != 0) return "the load into the same object failed";
        diff = differences(atSave, stateOf(*saver));
        if (!diff.empty()) return "after the load into the same object:\n" + diff;
        return std::nullopt;
    }

    static std::string lineDiff(const std::string& a, const std::string& b) {
        std::istringstream x(a), y(b);
        std::string l, r, out;
        for (;;) {
            const bool left = static_cast<bool>(std::getline(x, l));
            const bool right = static_cast<bool>(std::getline(y, r));
            if (!left && !right) return out;
            if (!right) r = "(nothing)";
            if (!left) l = "(nothing)";
            if (l != r) out += "    " + l + " became " + r + "\n";
        }
    }

    // Drops steps one at a time while the case still fails.
    Case shrink(Case c) const {
        for (bool progress = true; progress;) {
            progress = false;
            for (std::vector<Step>* steps : {&c.further, &c.before}) {
                for (std::size_t i = steps->size(); i-- > 0;) {
                    Case smaller = c;
                    std::vector<Step>& list = steps == &c.further ? smaller.further : smaller.before;
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    if (check(smaller)) {
                        c = smaller;
                        progress = true;
                    }
                }
            }
        }
        return c;
    }

    std::set<std::int32_t> keys_;
    ScratchDir dir_;
};

// Catches every way a saved configuration does not come back: a value saved from a source the load
// does not restore (a rate or gap the select mode hides), a load that depends on the object's state
// before it, a limit or access a load leaves behind, a second save that differs from the first.
TEST_P(RoundTrip, SavedStateComesBack) {
    if (definition().configKeys.size() == 0) GTEST_SKIP() << definition().typeName << " saves no keys yet";
    const std::uint64_t seed = environmentNumber("TARV_ROUNDTRIP_SEED", kDefaultSeed);
    const auto perApplet = static_cast<int>(environmentNumber("TARV_ROUNDTRIP_COUNT", kDefaultCount));
    const int ports = definition().portCount;
    const int count = (perApplet + ports - 1) / ports;
    ASSERT_GT(count, 0)
        << "TARV_ROUNDTRIP_COUNT asks for no sequence: a property run with none checks nothing";
    int failed = 0;
    for (int n = 0; n < count; ++n) {
        // A sequence reads no call traced before it; cleared, the trace of thousands of sequences cannot
        // fill the memory.
        board().clearTrace();
        std::mt19937_64 rng(seed * 1000003u + static_cast<std::uint64_t>(port()) * 7919u +
                            static_cast<std::uint64_t>(n));
        Case c;
        {
            std::unique_ptr<Applet> probe = startOn(0);
            ASSERT_NE(probe, nullptr);
            c.before = randomSteps(*probe, rng);
            c.further = randomSteps(*probe, rng);
        }
        const std::optional<std::string> failure = check(c);
        if (!failure || ++failed > kShrunkFailures) continue;
        const Case shortest = shrink(c);
        ADD_FAILURE() << "sequence " << n << " of seed " << seed << " on port " << port()
                      << "; the shortest that shows it:\nbefore the save:\n"
                      << describe(shortest.before) << "between the save and the load into the same object:\n"
                      << describe(shortest.further) << check(shortest).value_or("(passes when shrunk)")
                      << "\nas first seen:\n"
                      << *failure;
    }
    EXPECT_EQ(failed, 0) << "sequences of " << count << " that failed on port " << port();
}

// One set of a fixed sequence, by FG name; a double or an integer.
struct NamedSet {
    const char* name;
    double value;
};
struct KnownCase {
    const char* what;
    std::vector<NamedSet> before, further;
};

// Catches, by name, the sequences that once did not come back: the rates and gaps a select mode hides, a
// custom table type without a file, a frame rate saved at its maximum, a line rate beyond the tree's
// first limits or at its bound beside a rounded width, and loads into the same object whose result
// depended on the state before them (a height, a mode, a rate, a generator's delay or downscale set after
// the save), a rate set where it is read-only or a slow clock beside a large frame that would take
// another rate below its minimum, a frame rate read at its maximum that the file's digits round up beside
// the width it bounds. Each runs the whole property.
TEST_P(RoundTrip, KnownSequencesComeBack) {
    if (definition().configKeys.size() == 0) GTEST_SKIP() << definition().typeName << " saves no keys yet";
    const char* mode = "FG_CAMERASIMULATOR_SELECT_MODE";
    const std::vector<KnownCase> cases = {
        {"pixel frequency hidden by the frame-rate mode",
         {{mode, 0}, {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 40}, {mode, 2}},
         {}},
        {"line rate hidden by the pixel-frequency mode",
         {{mode, 1}, {"FG_CAMERASIMULATOR_LINERATE", 10240.03}, {mode, 0}},
         {}},
        {"frame and line gaps hidden by the frame-rate mode",
         {{mode, 0}, {"FG_CAMERASIMULATOR_FRAME_GAP", 13}, {"FG_CAMERASIMULATOR_LINE_GAP", 13}, {mode, 2}},
         {}},
        {"custom table type without a file", {{"FG_PROCESSING_INVERT", 1}, {"FG_LUT_TYPE", 0}}, {}},
        {"height and mode set after the save", {}, {{"FG_CAMERASIMULATOR_HEIGHT", 3}, {mode, 0}}},
        {"mode and line rate set after the save", {}, {{mode, 1}, {"FG_CAMERASIMULATOR_LINERATE", 0.1}}},
        {"frame rate near its maximum beside a tall frame",
         {{mode, 2}, {"FG_CAMERASIMULATOR_HEIGHT", 59232}, {"FG_CAMERASIMULATOR_FRAMERATE", 16.3592694}},
         {}},
        {"trigger rate and generator delay set after the save",
         {},
         {{"FG_TRIGGER_FRAMESPERSECOND", 0.0291038305}, {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 6796852.2}}},
        {"slow line rate saved in frame-rate mode",
         {{mode, 1}, {"FG_CAMERASIMULATOR_LINERATE", 0.1}, {mode, 2}},
         {}},
        {"line rate beyond the tree's first maximum beside a narrow width",
         {{mode, 1}, {"FG_CAMERASIMULATOR_WIDTH", 1}, {"FG_CAMERASIMULATOR_LINERATE", 23048510.1}},
         {}},
        {"line rate at its maximum beside a width rounded up",
         {{mode, 1},
          {"FG_CAMERASIMULATOR_WIDTH", 31834},
          {"FG_CAMERASIMULATOR_LINERATE", 15703.517587939697}},
         {}},
        {"line rate at its maximum, then a narrower width, then the modes",
         {{mode, 1}, {"FG_CAMERASIMULATOR_LINERATE", 1923076.92}, {"FG_CAMERASIMULATOR_WIDTH", 527}},
         {}},
        {"slow frame rate beside a tall frame",
         {{mode, 2}, {"FG_CAMERASIMULATOR_FRAMERATE", 0.1}, {"FG_CAMERASIMULATOR_HEIGHT", 30038}},
         {}},
        {"frame rate at its maximum, then a narrower width set after the save",
         {{mode, 2}, {"FG_CAMERASIMULATOR_FRAMERATE", 946.281492}},
         {{"FG_CAMERASIMULATOR_WIDTH", 935}}},
        {"slow line rate set in frame-rate mode, where it is read-only",
         {{mode, 2}, {"FG_CAMERASIMULATOR_LINERATE", 0.1}},
         {}},
        {"slow pixel frequency beside a large frame in pixel-frequency mode",
         {{mode, 0},
          {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 0.5},
          {"FG_CAMERASIMULATOR_WIDTH", 65536},
          {"FG_CAMERASIMULATOR_HEIGHT", 65536}},
         {}},
        {"a mode switch refused because the line gap it applies again does not fit beside the width",
         {{mode, 0},
          {"FG_CAMERASIMULATOR_LINE_GAP", 16},
          {mode, 1},
          {"FG_CAMERASIMULATOR_WIDTH", 65536},
          {mode, 0}},
         {}},
        {"frame rate read at its maximum beside the widest frame, saved rounded up (16 pixels per clock)",
         {{mode, 2}, {"FG_CAMERASIMULATOR_WIDTH", 65536}, {"FG_CAMERASIMULATOR_HEIGHT", 3051}},
         {}},
        {"frame rate read at its maximum beside the widest frame, saved rounded up (20 pixels per clock)",
         {{mode, 2}, {"FG_CAMERASIMULATOR_WIDTH", 65536}, {"FG_CAMERASIMULATOR_HEIGHT", 3814}},
         {}},
        {"frame rate at its maximum beside a narrow width, saved rounded up, loaded beside the start width",
         {{mode, 2}, {"FG_CAMERASIMULATOR_WIDTH", 5}, {"FG_CAMERASIMULATOR_FRAMERATE", 61035.1562}},
         {}},
        {"line rate set in frame-rate mode, then the width its frame rate leaves room for, after the save",
         {},
         {{"FG_CAMERASIMULATOR_LINERATE", 475961.553}, {"FG_CAMERASIMULATOR_WIDTH", 2096}}},
        {"generator downscale and a wide pulse set after the save",
         {},
         {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 3}, {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 254584.025}}},
    };
    std::unique_ptr<Applet> probe = startOn(0);
    ASSERT_NE(probe, nullptr);
    const std::vector<Settable> nodes = parameters(under(), *probe, port(), false);
    const auto resolve = [&](const std::vector<NamedSet>& sets, std::vector<Step>& steps) {
        for (const NamedSet& set : sets) {
            const auto node = std::find_if(nodes.begin(), nodes.end(),
                                           [&](const Settable& n) { return n.fgName == set.name; });
            if (node == nodes.end()) return false;
            Step step{node->id, set.name, Value{}};
            step.value.type = formOf(*node);
            step.value.real = set.value;
            step.value.integer = static_cast<std::int64_t>(set.value);
            steps.push_back(step);
        }
        return true;
    };
    for (const KnownCase& known : cases) {
        Case c;
        if (!resolve(known.before, c.before) || !resolve(known.further, c.further)) continue;
        EXPECT_EQ(check(c).value_or(""), "") << known.what;
    }
}

CONFORMANCE_INSTANTIATE_CASES(RoundTrip, portCases);

}  // namespace
}  // namespace conformance
