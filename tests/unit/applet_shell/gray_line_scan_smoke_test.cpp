// The applet-shell program on the gray line-scan applets (Farrowin, Galdrith), opened by --applet: Info and
// the whole registry, the output format through its select register, a 4096-entry gray table from a file,
// and a configuration saved by one process and loaded by another.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;

struct GrayApplet {
    const char* name;
    const char* library;
};

class AppletShellGray : public ::testing::TestWithParam<GrayApplet> {};

// Catches a registry listed short of its 99 parameters, a format kept but not written to the port's select
// register, and a table file cut to the 8-bit tables' 256 entries.
TEST_P(AppletShellGray, ListsFormatsAndLoadsAGrayTable) {
    ScratchFile lut("ramp.lut");
    {
        std::ofstream file(lut.path());
        file << "# Lut data file v1.1\n[gray]\nid=3;\nnrOfElements=4096;\nformat=0;\nnumber=0;\n";
        for (int i = 0; i < 4096; ++i) file << i << ',' << 4095 - i << ";\n";
    }
    const Outcome outcome = runShell({"--applet", GetParam().library, "info; list 1; set FG_FORMAT 22 1; lut",
                                      lut.path(), "1; get FG_LUT_VALUE 1"});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
    EXPECT_THAT(outcome.out, HasSubstr(std::string("name:                   ") + GetParam().name + "\n"));
    EXPECT_THAT(outcome.out, HasSubstr("port 1: 99 parameters:\n"));
    EXPECT_THAT(outcome.out, HasSubstr("Device1_Process1_OutputFormat_FG_FORMAT_SelectSource  dma 1  3\n"));
    EXPECT_THAT(outcome.out, HasSubstr("Device1_Process1_LookupTable_LookupTable_LUTcontent  dma 1"));
    EXPECT_THAT(outcome.out, HasSubstr("FG_LUT_VALUE = 4096 entries:\n  [0] 4095 4094 4093 "));
}

// Catches a save that drops the second port's region and a load in a fresh process that leaves it at the
// start-up defaults.
TEST_P(AppletShellGray, SavesAConfigurationAnotherProcessLoads) {
    ScratchFile config("gray.kxp");
    const Outcome saved =
        runShell({"--applet", GetParam().library, "set FG_WIDTH 640 1; save", config.path()});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_THAT(config.read(), HasSubstr("FG_WIDTH=640;"));
    const Outcome loaded =
        runShell({"--applet", GetParam().library, "load", config.path(), "; get FG_WIDTH 1"});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_THAT(loaded.out, HasSubstr("FG_WIDTH = 640\n"));
}

const GrayApplet kGrayApplets[] = {
#ifdef FARROWIN_APPLET
    {"Farrowin", FARROWIN_APPLET},
#endif
#ifdef GALDRITH_APPLET
    {"Galdrith", GALDRITH_APPLET},
#endif
};
INSTANTIATE_TEST_SUITE_P(Applets, AppletShellGray, ::testing::ValuesIn(kGrayApplets),
                         [](const ::testing::TestParamInfo<GrayApplet>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace applet_shell_test
