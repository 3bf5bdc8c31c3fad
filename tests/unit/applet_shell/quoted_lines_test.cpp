// The applet-shell program answering the command lines a new user tried, each with a true and specific
// answer: limits that read back, the value the applet kept, files that give nothing refused, refusals
// that say why, and the descriptions, tree and legend.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct Line {
    std::vector<std::string> arguments;
    int exitCode;
    std::vector<std::string> out;  // each expected in the output
    std::vector<std::string> err;  // each expected in the error output (none: it must be empty)
};

void expectAnswers(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        const Outcome outcome = runShell(line.arguments);
        const std::string label = ::testing::PrintToString(line.arguments);
        EXPECT_EQ(outcome.exitCode, line.exitCode) << label << "\n" << outcome.out << outcome.err;
        for (const std::string& text : line.out) EXPECT_THAT(outcome.out, HasSubstr(text)) << label;
        if (line.err.empty()) {
            EXPECT_EQ(outcome.err, "") << label;
        }
        for (const std::string& text : line.err) EXPECT_THAT(outcome.err, HasSubstr(text)) << label;
    }
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

#ifdef BRELMONT_APPLET
// Catches limits printed with 12 digits (the minimum below the real one), the double's resolution shown
// as a step, read-only values shown with limits they lie outside, a whole enumeration in one row, a set
// that echoes the typed text instead of the value kept, names only in one case, and an unknown name
// without the nearest ones.
TEST(AppletShellAnswers, ListAndSetTellWhatTheAppletHolds) {
    expectAnswers({
        {{"list FG_TRIGGER_FRAMESPERSECOND"}, 0, {"  0.0291038304567337..12500000\n"}, {}},
        {{"list PULSEFORMGEN0_WIDTH"}, 0, {"  1..34359738.36 step 0.016\n"}, {}},
        {{"list FG_APPLET_VERSION"}, 0, {"  r-      3      read-only\n"}, {}},
        {{"list FG_CAMERASIMULATOR_ACTIVE"}, 0, {"  0      read-only\n"}, {}},
        {{"list 1 FG_AREATRIGGERMODE"}, 0, {"ATM_GENERATOR=1, ATM_EXTERNAL=2, ... (4 entries)\n"}, {}},
        {{"set FG_TRIGGER_PULSEFORMGEN0_WIDTH 1.007"},
         0,
         {"FG_TRIGGER_PULSEFORMGEN0_WIDTH set to 1.008 on port 0 (not 1.007 as typed: the applet kept "
          "1.008)\n"},
         {}},
        {{"set FG_TRIGGER_FRAMESPERSECOND 8"},
         0,
         {"FG_TRIGGER_FRAMESPERSECOND set to 8.000000000000002 on port 0\n"},
         {}},
        {{"set FG_PIXELFORMAT mono8"}, 0, {"FG_PIXELFORMAT set to Mono8 (257) on port 0\n"}, {}},
        {{"set fg_width 640 1; get Fg_Width 1"},
         0,
         {"FG_WIDTH set to 640 on port 1\n", "FG_WIDTH = 640\n"},
         {}},
        {{"get FG_WIDHT"},
         1,
         {},
         {"no parameter FG_WIDHT: error -2070 (invalid parameter); did you mean FG_WIDTH?\n"}},
        {{"get width"},
         1,
         {},
         {"no parameter width: error -2070 (invalid parameter); did you mean FG_WIDTH, "}},
    });
}

// Catches a refusal that does not say why: the grid step of -7080, a read-only parameter answered only
// with -12, configuration names without .kxp reaching the applet (-5001, -2076), and long arguments
// echoed whole.
TEST(AppletShellAnswers, RefusalsSayWhy) {
    expectAnswers({
        {{"set FG_WIDTH 1000"},
         1,
         {},
         {"set FG_WIDTH on port 0: error -7080 (width not aligned): FG_WIDTH takes multiples of 16\n"}},
        {{"set FG_APPLET_VERSION 4"},
         1,
         {},
         {"set FG_APPLET_VERSION on port 0: FG_APPLET_VERSION is read-only (error -12 (not available))\n"}},
        {{"set FG_IMG_SELECT 255"},
         1,
         {},
         {"set FG_IMG_SELECT on port 0: error -6000 (value out of range): the applet compares FG_IMG_SELECT "
          "with FG_IMG_SELECT_PERIOD (now 1) and refused 255\n"}},
        {{"set FG_IMG_SELECT_PERIOD 8; set FG_IMG_SELECT 7"}, 0, {"FG_IMG_SELECT set to 7 on port 0\n"}, {}},
        {{"set FG_TRIGGER_FRAMESPERSECOND 12500000"},
         1,
         {},
         {"set FG_TRIGGER_FRAMESPERSECOND on port 0: error -2079 (dependent parameter check failed): the "
          "applet compares FG_TRIGGER_FRAMESPERSECOND with FG_TRIGGER_PULSEFORMGEN0_DELAY (now 0), ",
          "FG_TRIGGER_PULSEFORMGEN0_WIDTH (now 4000), ",
          "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE (now 1) and refused "
          "12500000\n"}},
        {{"set FG_TRIGGER_PULSEFORMGEN0_DELAY 34000000"},
         1,
         {},
         {"error -2079 (dependent parameter check failed): the applet compares "
          "FG_TRIGGER_PULSEFORMGEN0_DELAY "
          "with FG_TRIGGER_FRAMESPERSECOND (now 8.000000000000002), FG_TRIGGER_PULSEFORMGEN0_WIDTH (now "
          "4000), "
          "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE (now 1) and refused 34000000\n"}},
        {{"set FG_LUT_VALUE 300=1"},
         1,
         {},
         {"error -6000 (value out of range): FG_LUT_VALUE takes indexes 0..255 and values 0..255\n"}},
        {{"set FG_LUT_VALUE 3=5000"},
         1,
         {},
         {"error -6000 (value out of range): FG_LUT_VALUE takes indexes 0..255 and values 0..255\n"}},
        {{"set FG_IMG_SELECT 256"},
         1,
         {},
         {"error -6000 (value out of range): FG_IMG_SELECT takes 0..255 now\n"}},
        {{"save b2.txt"}, 1, {}, {"save b2.txt: configuration files are named *.kxp"}},
        {{"load gray.lut"}, 1, {}, {"load gray.lut: configuration files are named *.kxp"}},
    });
    const std::string digits(100000, '9');
    // A 100,000-digit argument, given on standard input (a Windows command line holds at most 32767
    // characters).
    const std::string shown = "999999999999999999999999999999999999999999999999... (100000 characters)";
    const Outcome outcome = runShell({}, "set FG_WIDTH " + digits + "\nget " + digits + "\n");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.err, "line 1: set FG_WIDTH on port 0: \"" + shown +
                               "\" is no 32-bit integer\n"
                               "line 2: no parameter " +
                               shown + ": error -2070 (invalid parameter)\n");
}

// Catches what lut reports of a file judged by other rules than the applet's reader: a section without
// nrOfElements reported as filling the table (the reader takes no entry), nrOfElements=10 reported as 256
// entries, a refusal that does not name the missing part, values the applet refuses reported as loaded.
TEST(AppletShellAnswers, LutReportsWhatTheTableTakes) {
    ScratchFile garbage("bad.lut");
    writeFile(garbage.path(), "garbage\n");
    ScratchFile passwd("passwd");
    writeFile(passwd.path(),
              "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n");
    ScratchFile noCount("nocount.lut");
    writeFile(noCount.path(), "# Lut data file v1.1\n[gray]\nid=3;\nformat=0;\n0,255;\n1,254;\n2,253;\n");
    ScratchFile ten("ten.lut");
    {
        std::string text = "# Lut data file v1.1\n[gray]\nid=3;\nnrOfElements=10;\nformat=0;\nnumber=0;\n";
        for (int i = 0; i < 256; ++i) text += std::to_string(i) + "," + std::to_string(255 - i) + ";\n";
        writeFile(ten.path(), text);
    }
    ScratchFile tooHigh("high.lut");
    writeFile(tooHigh.path(), "# Lut data file v1.1\n[gray]\nnrOfElements=2;\n0,7;\n1,300;\n");
    ScratchFile shortFile("short.lut");
    writeInverseGrayLut(shortFile.path(), 16);
    ScratchFile good("good.lut");
    writeInverseGrayLut(good.path(), 256);
    const std::string leftAlone = "; the table is left as it was\n";
    expectAnswers({
        {{"lut", garbage.path()},
         1,
         {},
         {"the file gives the table nothing (no [gray] section)" + leftAlone}},
        {{"lut", passwd.path()}, 1, {}, {"(no [gray] section)" + leftAlone}},
        {{"lut", noCount.path()},
         1,
         {},
         {"the file gives the table nothing ([gray] section without nrOfElements (or 0): no entry)" +
          leftAlone}},
        {{"lut", tooHigh.path()},
         1,
         {},
         {"the applet refuses the whole file ([gray] values 7..300 for a table of 0..255)" + leftAlone}},
        {{"lut", ten.path()},
         0,
         {": [gray] nrOfElements 10: entries 0..9 of 256 (the others stay as they are)\n"},
         {}},
        {{"lut", shortFile.path()},
         0,
         {": [gray] nrOfElements 16: entries 0..15 of 256 (the others stay as they are)\n"},
         {}},
        {{"lut", good.path(), "2"}, 0, {": [gray] nrOfElements 256: entries 0..255 of 256\n"}, {}},
    });
    // Ten entries taken, the rest still the identity.
    const Outcome taken = runShell({"lut", ten.path(), "; get FG_LUT_VALUE"});
    EXPECT_THAT(
        taken.out,
        HasSubstr("FG_LUT_VALUE = 256 entries:\n  [0] 255 254 253 252 251 250 249 248 247 246 10 11 "));
    // The refused file wrote nothing: the table stays the identity.
    const Outcome after = runShell({"lut", garbage.path(), "; get FG_LUT_VALUE"});
    EXPECT_THAT(after.out, HasSubstr("FG_LUT_VALUE = 256 entries:\n  [0] 0 1 2 3 "));
    EXPECT_THAT(after.out, Not(HasSubstr("wrote")));
}

// Catches a load whose refused values are reported as loaded (exit 0), and another applet's file answered
// only with -5000.
TEST(AppletShellAnswers, LoadNamesValuesThatDidNotTakeEffect) {
    ScratchFile config("brelmont.kxp");
    ASSERT_EQ(runShell({"save", config.path()}).exitCode, 0);
    std::string text = config.read();
    const auto width = text.find("FG_WIDTH=1024;");
    ASSERT_NE(width, std::string::npos);
    text.replace(width, 14, "FG_WIDTH=1000;");
    ScratchFile refused("refused.kxp");
    writeFile(refused.path(), text);
    expectAnswers({
        {{"load", config.path()}, 0, {"configuration loaded from "}, {}},
        {{"load", refused.path()},
         1,
         {"configuration loaded from "},
         {": 1 value of the file did not take effect:\n  FG_WIDTH  port 0  file 1000  now 1024\n"}},
#ifdef ELVANOR_APPLET
        {{"--applet", "Elvanor", "load", config.path()},
         1,
         {},
         {"the file is for Brelmont, not Elvanor (error -5000 (configuration load failed))\n"}},
#endif
    });
}

// Catches standard input refusals without their line, "see writes" where no later command can show
// them, --version taken as an option needing a value, and help list without its legend.
TEST(AppletShellAnswers, LinesVersionLegendAndWrites) {
    const Outcome input = runShell({}, "get FG_WIDTH\n\nset FG_WIDTH 1000\n");
    EXPECT_EQ(input.exitCode, 1);
    EXPECT_EQ(
        input.err,
        "line 3: set FG_WIDTH on port 0: error -7080 (width not aligned): FG_WIDTH takes multiples of 16\n");

    ScratchFile config("many.kxp");
    ASSERT_EQ(runShell({"save", config.path()}).exitCode, 0);
    const Outcome oneShot = runShell({"load", config.path()});
    EXPECT_THAT(oneShot.out, HasSubstr(" more (end the command line with '; writes' to list them all)\n"));
    EXPECT_THAT(oneShot.out, Not(HasSubstr("see writes")));
    const Outcome fromInput = runShell({}, "load " + config.path() + "\n");
    EXPECT_THAT(fromInput.out, HasSubstr(" more (see writes)\n"));

    expectAnswers({
        {{"--version"}, 0, {"applet-shell "}, {}},
        {{"help list"},
         0,
         {"  ACCESS  r readable, w writable, - not; sdk:", "  KIND    ",
          "          - : the applet has no tree node"},
         {}},
        {{"info"}, 0, {"ports:                  4 (0 to 3)\n"}, {}},
    });
}

// Catches parameter descriptions, category paths and enumeration entries the applet has but no command
// shows.
TEST(AppletShellAnswers, DescribeAndTree) {
    expectAnswers({
        {{"describe fg_areatriggermode 1"},
         0,
         {"FG_AREATRIGGERMODE on port 1:\n",
          "description:   Trigger mode for the area trigger signal generation.\n", "category:      Trigger\n",
          "kind:          enum\n", "entries (4):\n", "  3  ATM_SYNCHRONIZED  Synchronized\n"},
         {}},
        {{"describe FG_LUT_CUSTOM_FILE"},
         0,
         {"description:   Filename with custom lookup table values.\n", "category:      Lookup Table\n"},
         {}},
        {{"describe FG_APPLET_VERSION"},
         0,
         {"access:        r- (read-only)\n",
          "limits:        0..0 (the tree's; the read-only value lies outside them)\n"},
         {}},
        {{"tree 3"},
         0,
         {"port 3 of Brelmont", "\nLookup Table/\n", "\n  Applet Properties/\n", "    FG_LUT_IN_BITS  "},
         {}},
        {{"describe FG_NOPE"}, 1, {}, {"no parameter FG_NOPE: error -2070"}},
    });
}
#endif

#if defined(ELVANOR_APPLET) && defined(FARROWIN_APPLET) && defined(PELLUCAST_APPLET)
// Catches a gray file given to a colour applet reported as loaded, a colour file missing one colour
// refused although the reader takes the other two, a 256-entry file for a 4096-entry table reported as
// refused (the reader takes its 256 entries), and Pellucast's missing table reported as a missing parameter.
TEST(AppletShellAnswers, LutFilesOfAnotherShapeAndNoTable) {
    ScratchFile gray("gray.lut");
    writeInverseGrayLut(gray.path(), 256);
    ScratchFile twoColours("two.lut");
    {
        std::string text = "# Lut data file v1.1\n";
        for (const char* colour : {"red", "green"}) {
            text += std::string("[") + colour + "]\nid=0;\nnrOfElements=4;\nformat=0;\nnumber=0;\n";
            for (int i = 0; i < 4; ++i) text += std::to_string(i) + ",9;\n";
        }
        writeFile(twoColours.path(), text);
    }
    expectAnswers({
        {{"--applet", "Elvanor", "lut", gray.path()},
         1,
         {},
         {"(no [red] section; no [green] section; no [blue] section); the table is left as it was\n"}},
        {{"--applet", "Elvanor", "lut", twoColours.path(), "; get FG_LUT_VALUE_RED; get FG_LUT_VALUE_BLUE"},
         0,
         {": [red] nrOfElements 4: entries 0..3 of 256 (the others stay as they are), [green] nrOfElements "
          "4: "
          "entries 0..3 of 256 (the others stay as they are); no [blue] section: that table stays as it "
          "is\n",
          "FG_LUT_VALUE_RED = 256 entries:\n  [0] 9 9 9 9 4 5 ",
          "FG_LUT_VALUE_BLUE = 256 entries:\n  [0] 0 1 2 3 4 "},
         {}},
        {{"--applet", "Farrowin", "lut", gray.path()},
         0,
         {": [gray] nrOfElements 256: entries 0..255 of 4096 (the others stay as they are)\n"},
         {}},
        {{"--applet", "Pellucast", "lut", gray.path()},
         1,
         {},
         {"lut " + gray.path() + ": Pellucast has no lookup table\n"}},
    });
}
#endif

#ifdef CINDARA_APPLET
// Catches the README's quotes of the simulator width's grid no longer what the tool prints: the grid and
// the values kept in list, the rule in describe, and where an off-grid width went.
TEST(AppletShellAnswers, TheSimulatorWidthShowsItsGrid) {
    expectAnswers({
        {{"--applet", "Cindara", "list FG_CAMERASIMULATOR_WIDTH; describe FG_CAMERASIMULATOR_WIDTH"},
         0,
         {"  1..65536, kept on a grid of 12: 12..65532\n",
          "\nlimits:        1..65536\ngrid:          12: a value is kept rounded up (down at the top) to a "
          "multiple of 12, now 12..65532\n"},
         {}},
        {{"--applet", "Cindara", "set FG_CAMERASIMULATOR_WIDTH 1; set FG_CAMERASIMULATOR_WIDTH 65536"},
         0,
         {"FG_CAMERASIMULATOR_WIDTH set to 12 on port 0 (not 1 as typed: the applet kept 12; "
          "FG_CAMERASIMULATOR_WIDTH runs on a grid of 12)\n",
          "FG_CAMERASIMULATOR_WIDTH set to 65532 on port 0 (not 65536 as typed: the applet kept 65532; "
          "FG_CAMERASIMULATOR_WIDTH runs on a grid of 12)\n"},
         {}},
    });
}
#endif

}  // namespace
}  // namespace applet_shell_test
