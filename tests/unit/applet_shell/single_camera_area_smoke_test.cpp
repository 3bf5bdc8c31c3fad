// The applet-shell program on the single-camera area-scan applets (Helmsary, Istrevan, Jorvesse, Kalmirot,
// Lunderac, Mordaven), opened by --applet: a parameter of their tree and their status values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;

struct AreaApplet {
    const char* name;
    const char* library;
    const char* widthLimits;
    const char* pixelDepth;
    const char* parameters;  // FG parameters of the registry
};

void PrintTo(const AreaApplet& applet, std::ostream* os) {
    *os << applet.name;
}

class AppletShellSingleCameraArea : public ::testing::TestWithParam<AreaApplet> {};

// Catches --applet not opening the applet (the default is another applet), and its width limits, pixel
// depth or name of another applet (its one port: every applet's test).
TEST_P(AppletShellSingleCameraArea, OpensTheAppletOnItsOnePort) {
    const AreaApplet& applet = GetParam();
    const Outcome outcome = runShell({"--applet", applet.library, "list FG_WIDTH; get FG_PIXELDEPTH; info"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr(std::string("port 0: 1 of ") + applet.parameters + " parameters:\n"));
    EXPECT_THAT(outcome.out, HasSubstr(applet.widthLimits));
    EXPECT_THAT(outcome.out, HasSubstr(std::string("FG_PIXELDEPTH = ") + applet.pixelDepth + "\n"));
    EXPECT_THAT(outcome.out, HasSubstr(std::string("name:                   ") + applet.name + "\n"));
}

const AreaApplet kAreaApplets[] = {
#ifdef HELMSARY_APPLET
    {"Helmsary", HELMSARY_APPLET, "32..16288 step 16", "10", "139"},
#endif
#ifdef ISTREVAN_APPLET
    {"Istrevan", ISTREVAN_APPLET, "32..16384 step 16", "12", "139"},
#endif
#ifdef JORVESSE_APPLET
    {"Jorvesse", JORVESSE_APPLET, "64..16384 step 32", "8", "139"},
#endif
#ifdef KALMIROT_APPLET
    {"Kalmirot", KALMIROT_APPLET, "32..16368 step 16", "10", "135"},
#endif
#ifdef LUNDERAC_APPLET
    {"Lunderac", LUNDERAC_APPLET, "32..16384 step 16", "12", "135"},
#endif
#ifdef MORDAVEN_APPLET
    {"Mordaven", MORDAVEN_APPLET, "32..16384 step 16", "12", "131"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Applets, AppletShellSingleCameraArea, ::testing::ValuesIn(kAreaApplets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace applet_shell_test
