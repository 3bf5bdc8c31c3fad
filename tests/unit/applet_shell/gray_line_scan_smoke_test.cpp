// The applet-shell program on the gray line-scan applets (Farrowin, Galdrith, Orlandry), opened by --applet:
// Info and the whole registry, the output format (through its select register where the design has one), a
// whole gray table from a file, and a configuration saved by one process and loaded by another, each on the
// applet's last port.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;

struct GrayApplet {
    const char* name;
    const char* library;
    int port;                 // the port the commands name
    int entries;              // of the gray table
    const char* format;       // an output format to set
    const char* formatWrite;  // the select register's write it causes; null: the format is only cached
};

std::string onPort(const char* command, int port) {
    return std::string(command) + " " + std::to_string(port);
}

class AppletShellGray : public ::testing::TestWithParam<GrayApplet> {};

// Catches a registry listed short of its 99 parameters, a format kept but not written to the port's select
// register, and a table file cut short of the table's entries (the 8-bit tables' 256 on a 12-bit table).
TEST_P(AppletShellGray, ListsFormatsAndLoadsAGrayTable) {
    const GrayApplet& a = GetParam();
    const int largest = a.entries - 1;
    ScratchFile lut("ramp.lut");
    writeInverseGrayLut(lut.path(), a.entries);
    const std::string port = std::to_string(a.port);
    const Outcome outcome = runShell(
        {"--applet", a.library, "info; list " + port + "; set FG_FORMAT " + a.format + " " + port + "; lut",
         lut.path(), port + "; " + onPort("get FG_LUT_VALUE", a.port)});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr(std::string("name:                   ") + a.name + "\n"));
    EXPECT_THAT(outcome.out, HasSubstr("port " + port + ": 99 parameters:\n"));
    if (a.formatWrite != nullptr) {
        EXPECT_THAT(outcome.out, HasSubstr(a.formatWrite));
    }
    EXPECT_THAT(outcome.out,
                HasSubstr("Device1_Process" + port + "_LookupTable_LookupTable_LUTcontent  dma " + port));
    EXPECT_THAT(outcome.out, HasSubstr("FG_LUT_VALUE = " + std::to_string(a.entries) + " entries:\n  [0] " +
                                       std::to_string(largest) + " " + std::to_string(largest - 1) + " " +
                                       std::to_string(largest - 2) + " "));
}

// Catches a save that drops the port's region and a load in a fresh process that leaves it at the start-up
// defaults.
TEST_P(AppletShellGray, SavesAConfigurationAnotherProcessLoads) {
    ScratchFile config("gray.kxp");
    const Outcome saved = runShell({"--applet", GetParam().library,
                                    onPort("set FG_WIDTH 640", GetParam().port) + "; save", config.path()});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_THAT(config.read(), HasSubstr("FG_WIDTH=640;"));
    const Outcome loaded = runShell({"--applet", GetParam().library, "load", config.path(),
                                     "; " + onPort("get FG_WIDTH", GetParam().port)});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_THAT(loaded.out, HasSubstr("FG_WIDTH = 640\n"));
}

const GrayApplet kGrayApplets[] = {
#ifdef FARROWIN_APPLET
    {"Farrowin", FARROWIN_APPLET, 1, 4096, "22",
     "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource  dma 1  3\n"},
#endif
#ifdef GALDRITH_APPLET
    {"Galdrith", GALDRITH_APPLET, 1, 4096, "22",
     "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource  dma 1  3\n"},
#endif
#ifdef ORLANDRY_APPLET
    {"Orlandry", ORLANDRY_APPLET, 0, 256, "3", nullptr},
#endif
};
INSTANTIATE_TEST_SUITE_P(Applets, AppletShellGray, ::testing::ValuesIn(kGrayApplets),
                         [](const ::testing::TestParamInfo<GrayApplet>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace applet_shell_test
