// The applet-shell program on Pellucast, opened by --applet: its one port, a parameter of its tree and a
// test value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;

// Catches --applet not opening Pellucast, a second port offered by the board-test applet, and the RAM
// module count of the image not reaching the shell.
TEST(AppletShellPellucast, OpensPellucastOnItsOnePort) {
    const Outcome outcome = runShell(
        {"--applet", PELLUCAST_APPLET, "list FG_WIDTH; list 1 FG_WIDTH; get FG_NUMBER_OF_RAMS; info"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("port 0: 1 of 63 parameters:\n"));
    EXPECT_THAT(outcome.out, HasSubstr("32..16384 step 32"));
    EXPECT_THAT(outcome.out, HasSubstr("error -2070 (invalid parameter)"));
    EXPECT_THAT(outcome.out, HasSubstr("FG_NUMBER_OF_RAMS = 4\n"));
    EXPECT_THAT(outcome.out, HasSubstr("name:                   Pellucast\n"));
}

}  // namespace
}  // namespace applet_shell_test
