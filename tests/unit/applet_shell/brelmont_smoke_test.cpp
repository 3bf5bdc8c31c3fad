// The applet-shell program on Brelmont: it opens the default applet, answers Info and lists the whole
// registry whatever parts of the applet are complete.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;

// Catches the default applet path not leading to Brelmont and a list that stops at a parameter the
// applet refuses to read.
TEST(AppletShellBrelmont, OpensTheDefaultAppletAndListsEveryParameter) {
    const Outcome outcome = runShell({"info;", "list", "0"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("name:                   Brelmont\n"));
    EXPECT_THAT(outcome.out, HasSubstr("port 0, 113 parameters:\n"));
    EXPECT_THAT(outcome.out, HasSubstr("\nFG_WIDTH "));
    EXPECT_THAT(outcome.out, HasSubstr("\nFG_LUT_CUSTOM_FILE "));
}

}  // namespace
}  // namespace applet_shell_test
