// The applet-shell program on the single-camera area-scan applets (Helmsary, Istrevan), opened by
// --applet: their one port, a parameter of their tree and their status values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
};

class AppletShellArea : public ::testing::TestWithParam<AreaApplet> {};

// Catches --applet not opening the applet named (the default is another applet), a second port offered
// by a single-camera applet, and width limits or a pixel depth of another applet.
TEST_P(AppletShellArea, OpensTheAppletOnItsOnePort) {
    const AreaApplet& a = GetParam();
    const Outcome outcome =
        runShell({"--applet", a.library, "list FG_WIDTH; list 1 FG_WIDTH; get FG_PIXELDEPTH; info"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("port 0: 1 of 139 parameters:\n"));
    EXPECT_THAT(outcome.out, HasSubstr(a.widthLimits));
    EXPECT_THAT(outcome.out, HasSubstr("error -2070 (invalid parameter)"));
    EXPECT_THAT(outcome.out, HasSubstr(a.pixelDepth));
    EXPECT_THAT(outcome.out, HasSubstr(std::string("name:                   ") + a.name + "\n"));
}

const AreaApplet kAreaApplets[] = {
#ifdef HELMSARY_APPLET
    {"Helmsary", HELMSARY_APPLET, "32..16288 step 16", "FG_PIXELDEPTH = 10\n"},
#endif
#ifdef ISTREVAN_APPLET
    {"Istrevan", ISTREVAN_APPLET, "32..16384 step 16", "FG_PIXELDEPTH = 12\n"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Applets, AppletShellArea, ::testing::ValuesIn(kAreaApplets),
                         [](const ::testing::TestParamInfo<AreaApplet>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace applet_shell_test
