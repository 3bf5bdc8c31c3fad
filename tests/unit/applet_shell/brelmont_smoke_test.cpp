// The applet-shell program on Brelmont: it opens the default applet, answers Info and lists the whole
// registry whatever parts of the applet are complete.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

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
    EXPECT_THAT(outcome.out, HasSubstr("port 0: 113 parameters:\n"));
    EXPECT_THAT(outcome.out, HasSubstr("\nFG_WIDTH "));
    EXPECT_THAT(outcome.out, HasSubstr("\nFG_LUT_CUSTOM_FILE "));
}

// Catches a set that does not show its register write, a value read back in the wrong form, and an
// array read that is not passed as a block record (the channel currents are four doubles).
TEST(AppletShellBrelmont, SetShowsTheRegisterWriteAndArraysAreReadWhole) {
    const Outcome outcome =
        runShell({"set FG_WIDTH 1024 2; get FG_WIDTH 2; get FG_SYSTEMMONITOR_CHANNEL_CURRENT"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("FG_WIDTH set to 1024 on port 2\n  wrote "));
    EXPECT_THAT(outcome.out, HasSubstr("  dma 2  1024\n"));
    EXPECT_THAT(outcome.out, HasSubstr("FG_WIDTH = 1024\n"));
    EXPECT_THAT(outcome.out, HasSubstr("FG_SYSTEMMONITOR_CHANNEL_CURRENT = 4 entries:\n  [0] "));
}

// Catches a LUT file that is only named but never loaded (the table type stays processing) and a
// configuration the shell saves that Brelmont cannot load again.
TEST(AppletShellBrelmont, LoadsALutFileAndRoundTripsAConfiguration) {
    ScratchFile lut("inverse.lut");
    writeInverseGrayLut(lut.path(), 256);
    const Outcome loaded = runShell({"lut", lut.path(), "1"});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_THAT(loaded.out, HasSubstr("FG_LUT_TYPE set to LUT_TYPE_CUSTOM (0) on port 1\n"));
    EXPECT_THAT(loaded.out, HasSubstr("Device1_Process1_LookupTable_LookupTable_LUTcontent  dma 1"));

    ScratchFile config("brelmont.kxp");
    const Outcome saved = runShell({"set FG_WIDTH 640 3; save", config.path(), "; load", config.path()});
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_THAT(config.read(), HasSubstr("FG_WIDTH=640;"));
    EXPECT_THAT(saved.out, HasSubstr("configuration loaded from " + config.path()));
}

// Catches `writes` listing the start-up's writes: in a one-shot run it lists what the commands caused,
// the load's writes and no others.
TEST(AppletShellBrelmont, WritesListOnlyWhatTheCommandsCaused) {
    ScratchFile config("writes.kxp");
    ASSERT_EQ(runShell({"set FG_WIDTH 640 2; save", config.path()}).exitCode, 0);
    EXPECT_EQ(runShell({"writes"}).out, "0 parameter writes:\n");
    const Outcome loaded = runShell({"load", config.path(), "; writes"});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err;
    const std::string listed = loaded.out.substr(loaded.out.find(" parameter writes:\n"));
    std::size_t shownByLoad = 0, listedByWrites = 0;
    for (std::size_t at = loaded.out.find("\n  wrote "); at != std::string::npos;
         at = loaded.out.find("\n  wrote ", at + 1))
        ++shownByLoad;
    std::istringstream lines(listed);
    for (std::string line; std::getline(lines, line);) listedByWrites += line.rfind("  ", 0) == 0 ? 1 : 0;
    EXPECT_GT(listedByWrites, 0u);
    if (loaded.out.find(" more (end the command line") == std::string::npos) {
        EXPECT_EQ(listedByWrites, shownByLoad);
    }
    const std::size_t count =
        std::stoul(loaded.out.substr(loaded.out.rfind('\n', loaded.out.find(" parameter writes:\n")) + 1));
    EXPECT_EQ(count, listedByWrites);
}

// Catches a command whose output or refusal leaves its last line open (the next prompt or command would
// continue it): every command, each in a process of its own, succeeding and refused.
TEST(AppletShellBrelmont, EveryCommandEndsItsOutputWithALineEnd) {
    ScratchFile config("ends.kxp");
    ScratchFile lut("ends.lut");
    writeInverseGrayLut(lut.path(), 256);
    const std::string commands[] = {"list",
                                    "list 1 FG_WIDTH",
                                    "get FG_WIDTH",
                                    "get FG_SYSTEMMONITOR_CHANNEL_CURRENT 3",
                                    "set FG_WIDTH 640 2",
                                    "xml 1",
                                    "info",
                                    "writes",
                                    "writes 2",
                                    "save " + config.path(),
                                    "load " + config.path(),
                                    "lut " + lut.path() + " 3",
                                    "help",
                                    "set FG_WIDTH 1000",
                                    "get FG_NOPE",
                                    "list 9",
                                    "writes x",
                                    "frobnicate",
                                    "load " + config.path() + ".missing.kxp"};
    for (const std::string& command : commands) {
        const Outcome outcome = runShell({command});
        EXPECT_FALSE(outcome.out.empty() && outcome.err.empty()) << command;
        for (const std::string* text : {&outcome.out, &outcome.err}) {
            if (!text->empty()) {
                EXPECT_EQ(text->back(), '\n') << command << ":\n" << *text;
            }
        }
    }
}

}  // namespace
}  // namespace applet_shell_test
