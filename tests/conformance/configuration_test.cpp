// Camera configuration files through Fg_saveConfig and Fg_loadConfig: the file saved right after start-up
// against a golden file, a changed configuration that comes back whole through a load, and a load that
// refuses a value leaving every value within its limits.
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "conformance_support.h"

namespace conformance {
namespace {

class Configuration : public ConformanceTest {
  protected:
    void SetUp() override {
        ConformanceTest::SetUp();
        applet = start();
        ASSERT_NE(applet, nullptr);
    }
    std::string save(const std::string& name) {
        const std::string path = dir_.file(name);
        EXPECT_EQ(applet->saveConfig(path.c_str()), 0);
        return tarv::test_support::readTextFile(path);  // line ends as "\n" on every system
    }

    // Gives every settable number the file holds another value its tree allows, a different one per
    // port where it can (a file with ports swapped does not load back the same); the values taken.
    std::size_t changeEveryKey() {
        std::size_t changed = 0;
        for (std::int32_t port = 0; port < definition().portCount; ++port) {
            const std::vector<Settable> settables = parameters(under(), *applet, port);
            for (const tarv::kit::ConfigKeyRow& key : definition().configKeys) {
                if (key.load == tarv::kit::ConfigLoad::Skip || key.form == tarv::kit::ConfigForm::Text)
                    continue;
                for (const Settable& s : settables) {
                    if (s.id != key.id) continue;
                    Value current;
                    if (readValue(*applet, s, &current) != 0) break;
                    // Doubles at their tree limits included: the file's twelve digits cannot hold every
                    // limit exactly, and the load still takes it.
                    const std::vector<Value> values = candidates(s, current, "");
                    if (values.empty()) break;
                    for (std::size_t i = 0; i < values.size(); ++i) {
                        const Value& v = values[(i + static_cast<std::size_t>(port)) % values.size()];
                        if (writeValue(*applet, s, v) == 0) {
                            ++changed;
                            break;
                        }
                    }
                    break;
                }
            }
        }
        return changed;
    }

    ScratchDir dir_;
    std::unique_ptr<Applet> applet;
};

// Catches a key out of its place, a value saved from the wrong source, a number in another form, and a
// port section missing: the whole file saved right after start-up.
TEST_P(Configuration, SaveAfterStartupMatchesGolden) {
    expectGolden(under(), "startup_config.kxp", save("startup.kxp"));
}

// Catches a key the load does not apply or applies through the wrong handler or to another port, and
// values that do not come back whole: a changed configuration saved, loaded into a freshly started applet
// and saved again gives the same bytes.
TEST_P(Configuration, SaveLoadSaveIsIdentical) {
    if (definition().configKeys.size() == 0) GTEST_SKIP() << definition().typeName << " saves no keys yet";
    const std::string startup = save("startup.kxp");
    EXPECT_GT(changeEveryKey(), 0u);
    const std::string first = save("first.kxp");
    EXPECT_NE(first, startup);

    applet.reset();
    applet = start();
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(applet->loadConfig(dir_.write("first_copy.kxp", first).c_str()), 0);
    EXPECT_EQ(save("second.kxp"), first);
}

// The writable numbers of every port whose value lies outside their node's limits: "port N NAME" -> the
// value and the limits.
std::map<std::string, std::string> valuesOutsideLimits(const AppletUnderTest& under, Applet& applet,
                                                       std::int32_t ports) {
    std::map<std::string, std::string> out;
    for (std::int32_t port = 0; port < ports; ++port) {
        for (const Settable& s : parameters(under, applet, port, false)) {
            if ((s.access & 3) != 3) continue;
            Value v;
            if (readValue(applet, s, &v) != 0) continue;
            const bool outside =
                (s.kind == PARAMETER_NODE_DOUBLE && !(v.real >= s.dmin && v.real <= s.dmax)) ||
                ((s.kind == PARAMETER_NODE_INT32 || s.kind == PARAMETER_NODE_SIGNED_INT32) &&
                 (v.integer < s.min || v.integer > s.max));
            if (!outside) continue;
            std::ostringstream line;
            line.precision(17);
            line << v << " outside ";
            if (s.kind == PARAMETER_NODE_DOUBLE) {
                line << s.dmin << ".." << s.dmax;
            } else {
                line << s.min << ".." << s.max;
            }
            out["port " + std::to_string(port) + " " + s.fgName] = line.str();
        }
    }
    return out;
}

// Every line of `key` in a configuration file given the value `value`.
std::string withValue(std::string file, const std::string& key, const std::string& value) {
    const std::string prefix = key + "=";
    for (std::size_t at = file.find(prefix); at != std::string::npos; at = file.find(prefix, at + 1)) {
        if (at > 0 && file[at - 1] != '\n') continue;
        const std::size_t end = file.find(';', at);
        file.replace(at + prefix.size(), end - at - prefix.size(), value);
    }
    return file;
}

// Catches a load that skips a refused value and leaves the values it did apply, or the limits their
// updaters computed from the file's values, behind: a mode-type value the load refuses (not a number,
// out of range) in an otherwise changed file loads with 0, and every writable number of every port then
// lies within its node's limits, as after any refused set.
TEST_P(Configuration, RefusedModeInFileLeavesEveryValueWithinItsLimits) {
    if (definition().configKeys.size() == 0) GTEST_SKIP() << definition().typeName << " saves no keys yet";
    changeEveryKey();
    const std::string changed = save("changed.kxp");
    // A value the saving object itself reads just outside its limits (a rate at its bound read back
    // from whole clock ticks) is not the load's.
    const std::map<std::string, std::string> saver =
        valuesOutsideLimits(under(), *applet, definition().portCount);
    std::vector<std::string> keys;
    for (const tarv::kit::ConfigKeyRow& key : definition().configKeys) {
        const std::string name = key.key;
        if (name == "FG_CAMERASIMULATOR_SELECT_MODE" || name == "FG_LUT_TYPE") keys.push_back(name);
    }
    if (keys.empty()) GTEST_SKIP() << definition().typeName << " has no mode-type key of these";
    for (const std::string& key : keys) {
        for (const char* value : {"nan", "text", "2147483648", "-1", "7"}) {
            SCOPED_TRACE(key + "=" + value);
            applet.reset();
            applet = start();
            ASSERT_NE(applet, nullptr);
            const std::string file = dir_.write("hostile.kxp", withValue(changed, key, value));
            EXPECT_EQ(applet->loadConfig(file.c_str()), 0);
            for (const auto& [node, what] : valuesOutsideLimits(under(), *applet, definition().portCount))
                EXPECT_EQ(saver.count(node), 1u) << node << " = " << what;
        }
    }
}

// Catches a save that drops its text keys or writes them empty, or takes a name from another port: each
// text key the file holds, set on every port to a name of its own (where its handler takes a name without
// a file behind it), is saved as that name, in the order of the ports and keys.
TEST_P(Configuration, SaveKeepsTheFileNamesSet) {
    std::vector<std::string> lines;
    for (std::int32_t port = 0; port < definition().portCount; ++port) {
        for (const tarv::kit::ConfigKeyRow& key : definition().configKeys) {
            if (key.form != tarv::kit::ConfigForm::Text) continue;
            const std::string name = dir_.file("port" + std::to_string(port) + "_" + key.key + ".tif");
            if (applet->setText(key.id, name.c_str(), port) != 0) continue;
            lines.push_back(std::string(key.key) + "='" + name + "';");
        }
    }
    if (lines.empty()) GTEST_SKIP() << definition().typeName << " saves no file name it takes without a file";
    const std::string file = save("names.kxp");
    std::size_t at = 0;
    for (const std::string& line : lines) {
        at = file.find(line, at);
        ASSERT_NE(at, std::string::npos) << line << " missing or out of order in\n" << file;
    }
}

CONFORMANCE_INSTANTIATE(Configuration);

}  // namespace
}  // namespace conformance
