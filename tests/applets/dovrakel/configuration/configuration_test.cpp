// Dovrakel's camera configuration files through the exports on the simulated board: what a save right
// after start-up holds, a changed configuration that comes back whole, missing keys in either section,
// a refused width, and the file's number form.
#include <cstdint>
#include <string>

#include "dovrakel_session.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/config_text.h"

namespace dovrakel_complete_test {
namespace {

using namespace tarv::kit::fg;

using tarv::test_support::portSection;
using tarv::test_support::removeKeyInPort;
using tarv::test_support::replaceInPort;

class DovrakelConfiguration : public DovrakelSession {
  protected:
    std::string save(const std::string& name) { return files.save(name); }
    std::int32_t load(const std::string& name, const std::string& text) { return files.load(name, text); }

    tarv::test_support::ConfigurationFiles files{applet};
};

// Catches simulator keys saved from the wrong source: after start-up the width runs as 1032 (in use), the
// gaps are 0 (requested), the pixel frequency, hidden in frame-rate mode, is the requested 40 MHz, and the
// active and passive counts, meaningful only in pixel-frequency mode, are written as 0.
TEST_F(DovrakelConfiguration, SaveAfterStartUpHoldsTheSimulatorInUse) {
    const std::string text = save("startup.kxp");
    for (std::int32_t port = 0; port < kPorts; ++port) {
        const std::string section = portSection(text, port);
        for (const char* line :
             {"\nFG_CAMERASIMULATOR_WIDTH=1032;\n", "\nFG_CAMERASIMULATOR_LINE_GAP=0;\n",
              "\nFG_CAMERASIMULATOR_FRAME_GAP=0;\n", "\nFG_CAMERASIMULATOR_PIXEL_FREQUENCY=40;\n",
              "\nFG_CAMERASIMULATOR_ACTIVE=0;\n", "\nFG_CAMERASIMULATOR_PASSIVE=0;\n"}) {
            EXPECT_NE(section.find(line), std::string::npos) << port << line;
        }
    }
}

// Catches colour and trigger values of either port that do not come back through a load into a freshly
// started applet, and a simulator width or frame rate the select mode's handler replaces after the file
// gave them: each port's section keeps its own values.
TEST_F(DovrakelConfiguration, SaveLoadSaveIsIdentical) {
    ASSERT_EQ(applet->set(FG_PIXELFORMAT, 817, 1), 0);  // BayerGB8
    ASSERT_EQ(applet->set(FG_XOFFSET, 16, 1), 0);
    ASSERT_EQ(applet->set(FG_SCALINGFACTOR_RED, 1.5, 0), 0);
    ASSERT_EQ(applet->set(FG_SCALINGFACTOR_BLUE, 3.9990234375, 1), 0);
    ASSERT_EQ(applet->set(FG_PROCESSING_GAMMA, 2.2, 0), 0);
    ASSERT_EQ(applet->set(FG_CAMERASIMULATOR_WIDTH, 2000, 0), 0);
    ASSERT_EQ(applet->set(FG_CAMERASIMULATOR_FRAMERATE, 25.0, 0), 0);
    ASSERT_EQ(applet->set(FG_CAMERASIMULATOR_SELECT_MODE, 1, 1), 0);
    ASSERT_EQ(applet->set(FG_CAMERASIMULATOR_LINERATE, 20000.0, 1), 0);
    ASSERT_EQ(applet->set(FG_TRIGGER_FRAMESPERSECOND, 20.0, 1), 0);
    ASSERT_EQ(applet->set(FG_TRIGGER_PULSEFORMGEN3_WIDTH, 10.0, 0), 0);
    ASSERT_EQ(applet->set(FG_TRIGGEROUT_SELECT2, 2, 1), 0);
    ASSERT_EQ(applet->set(FG_AREATRIGGERMODE, 2, 0), 0);
    const std::string first = save("first.kxp");

    applet.reset();
    applet = start(0);
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(load("first_copy.kxp", first), 0);
    EXPECT_EQ(get<std::int32_t>(FG_PIXELFORMAT, 1), 817);
    EXPECT_EQ(registerValue(process(1, "Bayer_Bayer_BayerInit"), 1), 0u);  // GB8 at an even offset
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_BLUE, 1), 3.9990234375);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH, 0), 2004);
    EXPECT_EQ(get<std::int32_t>(FG_AREATRIGGERMODE, 0), 2);
    EXPECT_EQ(save("second.kxp"), first);
}

// Catches a missing key that is reported late or leaves file values behind: FG_TRIGGEROUT_STATS_SOURCE,
// the last key of the first pass, is missing (from both sections: the parser searches on past a section),
// so port 0's 71 stored values go back and no handler has run.
TEST_F(DovrakelConfiguration, MissingLastKeyOfPortAChangesNothing) {
    const std::string before = save("before.kxp");
    std::string text = replaceInPort(before, 0, "FG_WIDTH=1024;", "FG_WIDTH=512;");
    text = replaceInPort(text, 0, "FG_SCALINGFACTOR_RED=1;", "FG_SCALINGFACTOR_RED=2;");
    text = removeKeyInPort(removeKeyInPort(text, 0, "FG_TRIGGEROUT_STATS_SOURCE"), 1,
                           "FG_TRIGGEROUT_STATS_SOURCE");
    simulatedBoard().clearTrace();
    EXPECT_EQ(load("missing.kxp", text), -5000);
    EXPECT_TRUE(simulatedBoard().writes().empty());
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH, 0), 1024);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_RED, 0), 1.0);
    EXPECT_EQ(save("after.kxp"), before);
}

// Catches a load that stops a port's section at the wrong key or keeps the values it never applied:
// FG_AREATRIGGERMODE is missing from port B, so port A is applied whole, port B's keys before it are
// applied and those after it keep the values in effect.
TEST_F(DovrakelConfiguration, MissingAreaTriggerModeOfPortBStopsThere) {
    std::string text = save("base.kxp");
    text = replaceInPort(text, 0, "FG_TRIGGER_FRAMESPERSECOND=8;", "FG_TRIGGER_FRAMESPERSECOND=16;");
    text = replaceInPort(text, 1, "FG_SCALINGFACTOR_BLUE=1;", "FG_SCALINGFACTOR_BLUE=2;");
    text = replaceInPort(text, 1, "FG_HEIGHT=1024;", "FG_HEIGHT=512;");
    text = replaceInPort(text, 1, "FG_TRIGGER_FRAMESPERSECOND=8;", "FG_TRIGGER_FRAMESPERSECOND=16;");
    text = replaceInPort(text, 1, "FG_TRIGGEROUT_SELECT0=6;", "FG_TRIGGEROUT_SELECT0=3;");
    text = removeKeyInPort(text, 1, "FG_AREATRIGGERMODE");
    EXPECT_EQ(load("missing.kxp", text), -5000);
    EXPECT_NEAR(get<double>(FG_TRIGGER_FRAMESPERSECOND, 0), 16.0, 1e-9);  // through 8 ns ticks
    EXPECT_EQ(get<std::int32_t>(FG_HEIGHT, 1), 512);
    EXPECT_EQ(get<double>(FG_SCALINGFACTOR_BLUE, 1), 2.0);
    EXPECT_EQ(simulatedBoard().read<double>(process(1, "Bayer_White_BlueCoefficient"), 1).value_or(0), 2.0);
    EXPECT_NEAR(get<double>(FG_TRIGGER_FRAMESPERSECOND, 1), 8.0, 1e-9);
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGEROUT_SELECT0, 1), 6);
}

// Catches a refused width stored as the file gave it: the load succeeds, and a get and the board keep
// the width in effect.
TEST_F(DovrakelConfiguration, RefusedWidthKeepsTheWidthInEffect) {
    const std::string text = replaceInPort(save("base.kxp"), 0, "FG_WIDTH=1024;", "FG_WIDTH=1000;");
    EXPECT_EQ(load("width.kxp", text), 0);
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH, 0), 1024);
    EXPECT_EQ(registerValue(process(0, "Buffer_0_DRAM_A_0_XLength"), 0), 1024u);
}

// Catches doubles written with fewer or more than 12 significant digits: a line rate of 1000/3 Hz in
// line-rate mode (a third of a line per second would take the frame rate below its minimum).
TEST_F(DovrakelConfiguration, DoublesKeepTwelveDigits) {
    ASSERT_EQ(applet->set(FG_CAMERASIMULATOR_SELECT_MODE, 1, 0), 0);
    ASSERT_EQ(applet->set(FG_CAMERASIMULATOR_LINERATE, 1000.0 / 3, 0), 0);
    EXPECT_NE(portSection(save("third.kxp"), 0).find("\nFG_CAMERASIMULATOR_LINERATE=333.333333333;\n"),
              std::string::npos);
}

}  // namespace
}  // namespace dovrakel_complete_test
