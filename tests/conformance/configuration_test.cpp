// Camera configuration files through Fg_saveConfig and Fg_loadConfig: the file saved right after start-up
// against a golden file, and a changed configuration that comes back whole through a load.
#include <cstdint>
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

CONFORMANCE_INSTANTIATE(Configuration);

}  // namespace
}  // namespace conformance
