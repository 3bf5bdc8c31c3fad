// The applet-shell program on the two-port colour applets (Dovrakel, Elvanor), opened by --applet: a
// configuration saved by one process and loaded by another, and a colour lookup-table file loaded into one
// port's three tables. Both name their colour tables and white-balance gains alike.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "shell_process.h"

namespace applet_shell_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The library of the applet under test.
class AppletShellColour : public ::testing::TestWithParam<const char*> {};

// Catches a save that drops the second port's colour values and a load that leaves them at the start-up
// defaults (the fresh process starts with white-balance gains of 1 on both ports).
TEST_P(AppletShellColour, SavesAConfigurationAnotherProcessLoads) {
    ScratchFile config("colour.kxp");
    const Outcome saved =
        runShell({"--applet", GetParam(), "set FG_SCALINGFACTOR_RED 2.5 1; save", config.path()});
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    const std::string file = config.read();
    const std::size_t portB = file.find("\n[Port B]\n");
    ASSERT_NE(portB, std::string::npos) << file;
    EXPECT_LT(file.find("FG_SCALINGFACTOR_RED=1;"), portB);
    EXPECT_GT(file.find("FG_SCALINGFACTOR_RED=2.5;"), portB);

    const Outcome loaded = runShell({"--applet", GetParam(), "load", config.path(),
                                     "; get FG_SCALINGFACTOR_RED 0; get FG_SCALINGFACTOR_RED 1"});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_THAT(loaded.out, HasSubstr("configuration loaded from " + config.path()));
    EXPECT_THAT(loaded.out, HasSubstr("FG_SCALINGFACTOR_RED = 1\nFG_SCALINGFACTOR_RED = 2.5\n"));
}

// Catches a colour file that is only named but never loaded (the table type stays processing), one
// loaded into the other port, and colours loaded into the wrong table: the three sections go to their
// own tables of port 1.
TEST_P(AppletShellColour, LoadsAColourLutFileIntoOnePort) {
    ScratchFile lut("colour.lut");
    {
        std::ofstream file(lut.path());
        file << "# Lut data file v1.1\n";
        const char* sections[] = {"red", "green", "blue"};
        for (int colour = 0; colour < 3; ++colour) {
            file << "\n[" << sections[colour] << "]\nid=" << colour
                 << ";\nnrOfElements=256;\nformat=0;\nnumber=0;\n";
            for (int i = 0; i < 256; ++i)
                file << i << ',' << (colour == 2 ? 255 - i : i / (colour + 1)) << ";\n";
        }
    }
    const Outcome loaded = runShell({"--applet", GetParam(), "lut", lut.path(), "1",
                                     "; get FG_LUT_VALUE_BLUE 1; get FG_LUT_VALUE_GREEN 1"});
    EXPECT_EQ(loaded.exitCode, 0) << loaded.err;
    EXPECT_THAT(loaded.out, HasSubstr("FG_LUT_TYPE set to LUT_TYPE_CUSTOM (0) on port 1\n"));
    for (const char* colour : {"R", "G", "B"}) {
        EXPECT_THAT(loaded.out,
                    HasSubstr(std::string("Device1_Process1_LookupTable_") + colour + "_LUTcontent  dma 1"));
    }
    EXPECT_THAT(loaded.out, Not(HasSubstr("Device1_Process0_LookupTable_")));
    EXPECT_THAT(loaded.out, HasSubstr("FG_LUT_VALUE_BLUE = 256 entries:\n  [0] 255 254 253 "));
    EXPECT_THAT(loaded.out, HasSubstr("FG_LUT_VALUE_GREEN = 256 entries:\n  [0] 0 0 1 1 2 2 "));
}

const char* const kColourApplets[] = {
#ifdef DOVRAKEL_APPLET
    DOVRAKEL_APPLET,
#endif
#ifdef ELVANOR_APPLET
    ELVANOR_APPLET,
#endif
};
INSTANTIATE_TEST_SUITE_P(Applets, AppletShellColour, ::testing::ValuesIn(kColourApplets),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             const std::string path = info.param;
                             return path.find("Elvanor") != std::string::npos ? "Elvanor" : "Dovrakel";
                         });

}  // namespace
}  // namespace applet_shell_test
