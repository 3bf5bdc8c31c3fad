// The applet-shell program on Pellucast, opened by --applet: a parameter of its tree, a test value, its
// settable parameters and a configuration saved by one process and loaded by another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;

// Catches --applet not opening Pellucast, its width's grid of another applet, and the RAM module count of
// the image not reaching the shell (its one port: every applet's test).
TEST(AppletShellPellucast, OpensPellucastOnItsOnePort) {
    const Outcome outcome =
        runShell({"--applet", PELLUCAST_APPLET, "list FG_WIDTH; get FG_NUMBER_OF_RAMS; info"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("port 0: 1 of 63 parameters:\n"));
    EXPECT_THAT(outcome.out, HasSubstr("32..16384 step 32"));
    EXPECT_THAT(outcome.out, HasSubstr("FG_NUMBER_OF_RAMS = 4\n"));
    EXPECT_THAT(outcome.out, HasSubstr("name:                   Pellucast\n"));
}

// Catches a set whose writes the shell does not show (the four LED sources, the rate as a double), a
// refusal the shell reports as success, and a file that does not bring the values back (the outputs among
// them) in another process.
TEST(AppletShellPellucast, SetsSavesAndLoads) {
    ScratchFile config("pellucast.kxp");
    const Outcome saved = runShell({"--applet", PELLUCAST_APPLET,
                                    "set FG_LED_MODE FG_COUNTER; set FG_DMA_PERFORMANCE_FRAMERATE 2.5; "
                                    "set FG_GPO 3; save",
                                    config.path(), "; set FG_WIDTH 48"});
    EXPECT_EQ(saved.exitCode, 1) << saved.err;  // the width off its grid of 32
    EXPECT_THAT(saved.out, HasSubstr("  wrote Device1_Process1_LED_3_Source_Select  dma 0  1\n"));
    EXPECT_THAT(saved.out,
                HasSubstr("  wrote Device1_Process0_Parameters_DMAPerformanceFramerate  dma 0  2.5\n"));
    EXPECT_THAT(saved.err, HasSubstr("error -7080"));
    EXPECT_THAT(config.read(), HasSubstr("FG_LED_MODE=1;"));
    EXPECT_THAT(config.read(), HasSubstr("FG_GPO=3;"));
    const Outcome loaded = runShell({"--applet", PELLUCAST_APPLET, "load", config.path(),
                                     "; get FG_LED_MODE; get FG_DMA_PERFORMANCE_FRAMERATE; get FG_GPO"});
    // Every value of the file took effect: no value is listed and the load succeeds.
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_EQ(loaded.err, "");
    EXPECT_THAT(loaded.out, HasSubstr("FG_LED_MODE = FG_COUNTER (1)\n"));
    EXPECT_THAT(loaded.out, HasSubstr("FG_DMA_PERFORMANCE_FRAMERATE = 2.5\n"));
    EXPECT_THAT(loaded.out, HasSubstr("FG_GPO = 3\n"));
}

// Catches a save that keeps quiet about a value set in the run that the applet's files do not hold
// (Pellucast's files have no FG_WIDTH: a load gives the width back as it was), and one that names a value
// the file does hold.
TEST(AppletShellPellucast, SaveNamesASetValueItsFilesDoNotHold) {
    ScratchFile config("width.kxp");
    const Outcome saved =
        runShell({"--applet", PELLUCAST_APPLET, "set FG_WIDTH 32; set FG_GPO 3; save", config.path()});
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_THAT(saved.out,
                HasSubstr("configuration saved to " + config.path() +
                          "\n  not in Pellucast's configuration files, so a load does not bring it back: "
                          "FG_WIDTH (port 0)\n"));
    const Outcome loaded = runShell({"--applet", PELLUCAST_APPLET, "load", config.path(), "; get FG_WIDTH"});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_THAT(loaded.out, HasSubstr("FG_WIDTH = 1024\n"));
}

}  // namespace
}  // namespace applet_shell_test
