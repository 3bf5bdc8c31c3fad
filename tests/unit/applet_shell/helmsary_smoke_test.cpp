// The applet-shell program on Helmsary, opened by --applet: its one port, a parameter of its tree and its
// status values.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;

// Catches --applet not opening Helmsary (the default is another applet), a second port offered by the
// single-camera applet, and its width limits or pixel depth of another applet.
TEST(AppletShellHelmsary, OpensHelmsaryOnItsOnePort) {
    const Outcome outcome =
        runShell({"--applet", HELMSARY_APPLET, "list FG_WIDTH; list 1 FG_WIDTH; get FG_PIXELDEPTH; info"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("port 0: 1 of 139 parameters:\n"));
    EXPECT_THAT(outcome.out, HasSubstr("32..16288 step 16"));
    EXPECT_THAT(outcome.out, HasSubstr("error -2070 (invalid parameter)"));
    EXPECT_THAT(outcome.out, HasSubstr("FG_PIXELDEPTH = 10\n"));
    EXPECT_THAT(outcome.out, HasSubstr("name:                   Helmsary\n"));
}

}  // namespace
}  // namespace applet_shell_test
