// The applet-shell program end to end against the framework's minimal applet on the simulated board:
// argument and input handling, results, refusals naming their codes, and exit codes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pelcore5_sim.h"
#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The minimal applet's FG_VALUE: 1 at construction, 7 after the defaults, values above 1000 refused.
constexpr const char* kValue = "FG_VALUE";
// The framework passes ids above 2000000 to the SDK as design parameters (id - 2000000); the first
// register of the minimal applet's image is Device1_Process0_Narrow_Value.
const std::string kNarrowRegister = std::to_string(2000000 + PELCORE5_SIM_DESIGN_ID_BASE + 1);

Outcome runMinimal(std::vector<std::string> arguments, const std::string& input = "") {
    arguments.insert(arguments.begin(), {"--applet", MINIMAL_APPLET});
    return runShell(arguments, input);
}

// Catches a refusal reported as success (exit code 0), a refusal without its code or with the wrong
// name, and usage errors that reach the applet instead of stopping with exit code 2.
TEST(AppletShell, ResultsRefusalsAndExitCodes) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* out;  // expected in the output ("" checks nothing)
        const char* err;  // expected in the error output ("" expects none)
    };
    const Case cases[] = {
        {{"get", kValue}, 0, "FG_VALUE = 7\n", ""},
        {{"get", "100", "3"}, 0, "FG_VALUE = 7\n", ""},
        {{"set", kValue, "5000"}, 1, "", "set FG_VALUE on port 0: error -6000 (value out of range)\n"},
        {{"get", "FG_NOPE"}, 1, "", "no parameter FG_NOPE: error -2070 (invalid parameter)\n"},
        {{"get", kValue, "4"}, 1, "", "get FG_VALUE on port 4: error -2070 (invalid parameter)\n"},
        {{"set", kValue, "abc"}, 1, "", "set FG_VALUE on port 0: \"abc\" is no 32-bit integer\n"},
        {{"get", kValue, "-1"}, 1, "", "get FG_VALUE -1: \"-1\" is no port number\n"},
        {{"get"}, 1, "", "get: usage: get <name|id> [port]\n"},
        {{"set", kValue, "1", "2", "3"}, 1, "", "usage: set <name|id> <value> [port]\n"},
        {{"frobnicate"}, 1, "", "frobnicate: unknown command (try help)\n"},
        {{"get", kValue, "\"0"}, 1, "", "input: unterminated double quote\n"},
        {{"lut", "x.txt"}, 1, "", "lut x.txt: Minimal has no lookup table\n"},
        {{"xml", "9"}, 1, "", "xml of port 9: error -2075 (value not supported)\n"},
        {{"load", "missing.kxp"}, 1, "", "load missing.kxp: error -2076 (file not found)\n"},
        {{"help"}, 0, "set <name|id> <value> [port]", ""},
    };
    for (const Case& c : cases) {
        const Outcome outcome = runMinimal(c.arguments);
        const std::string label = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << label << "\n" << outcome.err;
        EXPECT_THAT(outcome.out, HasSubstr(c.out)) << label;
        if (*c.err == '\0')
            EXPECT_EQ(outcome.err, "") << label;
        else
            EXPECT_THAT(outcome.err, HasSubstr(c.err)) << label;
    }
}

// Catches options taken as commands, a missing applet or a bad board number reaching start-up, and help
// that needs an applet or does not name the applets.
TEST(AppletShell, OptionErrorsExitWithTwo) {
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        const char* err;
    };
    const Case cases[] = {
        {{"--applet", "/nonexistent/Nothing.so", "info"}, 2, "/nonexistent/Nothing.so"},
        {{"--applet", MINIMAL_APPLET, "--board", "16", "info"}, 2, "\"16\" is no board number"},
        {{"--applet", MINIMAL_APPLET, "--board", "x", "info"}, 2, "\"x\" is no board number"},
        {{"--applet", MINIMAL_APPLET, "--frob", "1"}, 2, "unknown option --frob"},
        {{"--applet"}, 2, "--applet needs a value"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = runShell(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << ::testing::PrintToString(c.arguments);
        EXPECT_THAT(outcome.err, HasSubstr(c.err));
    }
    const Outcome help = runShell({"--applet", "/nonexistent/Nothing.so", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("usage: applet-shell"));
    EXPECT_THAT(help.out, HasSubstr("writes [count]"));
    EXPECT_THAT(help.out, HasSubstr("  Brelmont, Cindara, Dovrakel, "));
}

// Catches the port not reaching the applet as the DMA index, a failed command stopping the ones after
// it or hiding its failure from the exit code, and a board number that does not start the applet.
TEST(AppletShell, SeveralCommandsPerPortAndBoard) {
    const Outcome ports = runMinimal({"set", kValue, "11", "2;", "get", kValue, "2;", "get", kValue, "1;",
                                      "set", kValue, "5000;", "get", kValue});
    EXPECT_EQ(ports.exitCode, 1);
    EXPECT_EQ(
        ports.out,
        "FG_VALUE set to 11 on port 2\n  (no parameter writes)\nFG_VALUE = 11\nFG_VALUE = 7\nFG_VALUE = 7\n");
    EXPECT_EQ(ports.err, "set FG_VALUE on port 0: error -6000 (value out of range)\n");

    const Outcome board = runMinimal({"--board", "15", "get", kValue});
    EXPECT_EQ(board.exitCode, 0) << board.err;
    EXPECT_EQ(board.out, "FG_VALUE = 7\n");
}

// Catches standard input not read line by line, quit not ending it, and the exit code forgetting an
// earlier failed line.
TEST(AppletShell, CommandsFromStandardInput) {
    const Outcome ok = runMinimal({}, "get FG_VALUE\n\n# a comment\nset FG_VALUE 9\nget FG_VALUE 0\n");
    EXPECT_EQ(ok.exitCode, 0) << ok.err;
    EXPECT_EQ(ok.out, "FG_VALUE = 7\nFG_VALUE set to 9 on port 0\n  (no parameter writes)\nFG_VALUE = 9\n");

    const Outcome failed = runMinimal({}, "set FG_VALUE 5000\nget FG_VALUE\n");
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.out, "FG_VALUE = 7\n");

    const Outcome quit = runMinimal({}, "get FG_VALUE\nquit\nget FG_NOPE\n");
    EXPECT_EQ(quit.exitCode, 0);
    EXPECT_EQ(quit.err, "");
}

// Catches a set that does not show the design-parameter write it caused (register, DMA index, value),
// a refused write shown as done, and writes missing from the list of all writes.
TEST(AppletShell, SetShowsTheWritesItCaused) {
    const Outcome outcome = runMinimal({"set", kNarrowRegister, "5;", "set", kNarrowRegister, "0x2a", "3;",
                                        "set", kNarrowRegister, "1", "9;", "writes;", "writes", "1"});
    EXPECT_EQ(outcome.exitCode, 1);
    const std::string id = "id " + kNarrowRegister;
    EXPECT_EQ(outcome.out, id +
                               " set to 5 on port 0\n"
                               "  wrote Device1_Process0_Narrow_Value  dma 0  5\n" +
                               id +
                               " set to 42 on port 3\n"
                               "  wrote Device1_Process0_Narrow_Value  dma 3  42\n"
                               "  tried Device1_Process0_Narrow_Value  dma 9  1  (refused: error -2070 "
                               "(invalid parameter))\n"
                               "3 parameter writes:\n"
                               "  Device1_Process0_Narrow_Value  dma 0  5\n"
                               "  Device1_Process0_Narrow_Value  dma 3  42\n"
                               "  Device1_Process0_Narrow_Value  dma 9  1  (refused: error -2070 (invalid "
                               "parameter))\n"
                               "3 parameter writes, the last 1:\n"
                               "  Device1_Process0_Narrow_Value  dma 9  1  (refused: error -2070 (invalid "
                               "parameter))\n");
    EXPECT_EQ(outcome.err, "set " + id + " on port 9: error -2070 (invalid parameter)\n");
}

// Catches parameters listed without their id or value, a list that fails when the applet has no tree
// node for a parameter, and name parts that do not select rows (or are taken as a port).
TEST(AppletShell, ListsTheRegistry) {
    const Outcome outcome = runMinimal({"list 1; list VAL; list 2 NOPE"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
              "port 1: 1 parameter:\n"
              "NAME      ID   KIND  ACCESS  VALUE  LIMITS\n"
              "FG_VALUE  100  -             7      \n"
              "port 0: 1 of 1 parameter:\n"
              "NAME      ID   KIND  ACCESS  VALUE  LIMITS\n"
              "FG_VALUE  100  -             7      \n"
              "port 2: 0 of 1 parameter:\n"
              "NAME  ID  KIND  ACCESS  VALUE  LIMITS\n");
}

// Catches Info queries read with the wrong arguments and unanswered queries hidden or shown as answers.
TEST(AppletShell, InfoShowsAnswersAndRefusals) {
    const Outcome outcome = runMinimal({"info"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr("name:                   Minimal\n"));
    EXPECT_THAT(outcome.out,
                HasSubstr("version:                (not answered: error -2130 (not supported))\n"));
    EXPECT_THAT(outcome.out,
                HasSubstr("icon:                   (not answered: error -2130 (not supported))\n"));
}

// Catches the XML read without asking its length first (truncated or refused with -500) and a document
// printed with its NUL or cut short.
TEST(AppletShell, XmlIsTheWholeDocument) {
    const Outcome outcome = runMinimal({"xml", "2"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_EQ(outcome.out.rfind("<?xml", 0), 0u);
    EXPECT_THAT(outcome.out, HasSubstr("ModelName=\"Minimal\""));
    EXPECT_THAT(outcome.out, HasSubstr("</RegisterDescription>\n"));
    EXPECT_THAT(outcome.out, Not(HasSubstr(std::string(1, '\0'))));
}

// Catches save and load not reaching the applet's configuration slots with the file name as given.
TEST(AppletShell, SavesAndLoadsConfigurations) {
    ScratchFile file("shell.kxp");
    const Outcome saved = runMinimal({"save", file.path()});
    EXPECT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, "configuration saved to " + file.path() + "\n");
    EXPECT_THAT(file.read(), HasSubstr("Typ='Minimal';"));

    const Outcome loaded = runMinimal({"load", file.path()});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_EQ(loaded.out, "configuration loaded from " + file.path() + "\n  (no parameter writes)\n");

    const Outcome unwritable = runMinimal({"save", "/nonexistent/dir/x.kxp"});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_THAT(unwritable.err, HasSubstr("error -5001 (file access failed)"));
}

}  // namespace
}  // namespace applet_shell_test
