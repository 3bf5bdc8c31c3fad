// The applet-shell program on Cindara, opened by --applet: its two ports, its parameters and its Info, and
// a configuration saved by one process and loaded by another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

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

// Catches a save that drops or mixes up the second port's section, and a load that leaves a port's value
// as the start-up default (the fresh process starts with 1024 on both ports).
TEST(AppletShellCindara, SavesAConfigurationAnotherProcessLoads) {
    ScratchFile config("cindara.kxp");
    const Outcome saved = runShell({"--applet", CINDARA_APPLET, "set FG_WIDTH 640 1; save", config.path()});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    const std::string file = config.read();
    const std::size_t portA = file.find("\n[Port A]\n");
    const std::size_t portB = file.find("\n[Port B]\n");
    ASSERT_NE(portA, std::string::npos) << file;
    ASSERT_NE(portB, std::string::npos) << file;
    ASSERT_LT(portA, portB);
    const auto widthLineAfter = [&](std::size_t from) {
        const std::size_t at = file.find("FG_WIDTH=", from);
        return at == std::string::npos ? std::string() : file.substr(at, file.find('\n', at) - at);
    };
    EXPECT_EQ(widthLineAfter(portA), "FG_WIDTH=1024;");
    EXPECT_EQ(widthLineAfter(portB), "FG_WIDTH=640;");

    const Outcome loaded =
        runShell({"--applet", CINDARA_APPLET, "load", config.path(), "; get FG_WIDTH 0; get FG_WIDTH 1"});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_THAT(loaded.out, HasSubstr("configuration loaded from " + config.path()));
    EXPECT_THAT(loaded.out, HasSubstr("FG_WIDTH = 1024\nFG_WIDTH = 640\n"));
}

}  // namespace
}  // namespace applet_shell_test
