// The applet-shell program on Cindara, opened by --applet: its two ports, its parameters and its Info.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;

// Catches --applet not opening the library named (the default is another applet), a port beyond the
// first refused, and a name filter that lists more or less than the parameter asked for.
TEST(AppletShellCindara, OpensCindaraAndListsAParameterOnBothPorts) {
    const Outcome outcome = runShell({"--applet", CINDARA_APPLET, "list FG_WIDTH; list 1 FG_WIDTH; info"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("port 0: 1 of 135 parameters:\n"));
    EXPECT_THAT(outcome.out, HasSubstr("port 1: 1 of 135 parameters:\n"));
    EXPECT_THAT(outcome.out, HasSubstr("\nFG_WIDTH  100  "));
    EXPECT_THAT(outcome.out, HasSubstr("32..16384 step 16"));
    EXPECT_THAT(outcome.out, HasSubstr("name:                   Cindara\n"));
}

// Catches the command-line form of the task: the words given as arguments read as one command line.
TEST(AppletShellCindara, ListCommandAsArguments) {
    const Outcome outcome = runShell({"--applet", CINDARA_APPLET, "list", "FG_WIDTH"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("port 0: 1 of 135 parameters:\n"));
    EXPECT_THAT(outcome.out, HasSubstr("\nFG_WIDTH  100  "));
}

}  // namespace
}  // namespace applet_shell_test
