// Dovrakel's registry through the exports: the 131 FG_ names, the DRA_ names, the DQMA_ names of its
// "inspect.conf" section exactly as written, and the overflow events with their aliases.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dovrakel_test_support.h"
#include "tarv/abi/errors.h"

namespace dovrakel_test {
namespace {

using tarv::test_support::parameterNamesFrom;

constexpr std::int32_t kFixedCount = 131;
constexpr std::int32_t kImageRegisters = 244;  // the 239 listed and five for the direct-access exports

using DovrakelRegistry = DovrakelTest;

// Catches a registry of another length, or its first and last names or ids moved.
TEST_F(DovrakelRegistry, HoldsTheFgParametersInOrder) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_STREQ(applet->parameterName(0), "FG_PIXELFORMAT");
    EXPECT_EQ(applet->parameterId(0), 200368);
    EXPECT_EQ(applet->parameterIdByName("FG_SCALINGFACTOR_GREEN"), 13030);
    tarv::test_support::expectRegistryEnds(*applet, kFixedCount, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR",
                                           300249);
    for (const char* name : {"fg_width", ""}) {
        EXPECT_EQ(applet->parameterIdByName(name), FG_ERR_INVALID_PARAMETER) << name;
        EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    }
}

// Catches DRA_ names missing with the switch on or placed elsewhere than right after the FG_ names, and the
// exported design parameters of the "Dovrakel" section read from a section in another letter case, with
// keys changed in case, twice for keys that differ only in case, in another order than the keys' byte
// order, for values other than yes/true/on/1 in any case, or for names the SDK does not know; and their
// ids reachable by name or index (they are the tree's alone).
TEST_F(DovrakelRegistry, DirectRegisterAccessThenTheSectionsExportedParameters) {
    ScratchDir dir;
    dir.write("inspect.conf",
              "[dovrakel]\n"
              "Device1_Process1_Buffer_0_DRAM_A_0_YLength = yes\n"
              "[Dovrakel]\n"
              "Device1_Process0_Buffer_0_DRAM_A_0_XLength = Yes\n"
              "device1_process0_buffer_0_dram_a_0_xlength = TRUE\n"
              "Device1_Process1_Buffer_0_DRAM_A_0_XOffset = no\n"
              "Device1_Process0_Buffer_0_DRAM_A_0_YOffset = 1\n"
              "Device1_No_Such_Parameter = on\n");
    const auto lib = AppletLibrary::load(dir.copy(TARV_APPLET_PATH, "Dovrakel.so"));
    ASSERT_NE(lib, nullptr);
    for (const bool dra : {false, true}) {
        SCOPED_TRACE(dra ? "DRA on" : "DRA off");
        ScopedEnvironment variable("TARV_ENABLE_DRA", dra ? std::optional<std::string>("On") : std::nullopt);
        const auto applet = start(0, nullptr, lib);
        ASSERT_NE(applet, nullptr);
        const std::int32_t firstDqma = kFixedCount + (dra ? kImageRegisters : 0);
        ASSERT_EQ(applet->nrOfParameter(), firstDqma + 3);
        if (dra) {
            const std::vector<std::string> names = parameterNamesFrom(*applet, kFixedCount);
            for (std::size_t i = 0; i < static_cast<std::size_t>(kImageRegisters); ++i) {
                EXPECT_EQ(names[i].rfind("DRA_", 0), 0u) << names[i];
            }
            EXPECT_GT(applet->parameterIdByName("DRA_Device1_Process0_Bayer_Bayer_BayerInit"), 1000000);
            EXPECT_GT(applet->parameterId(kFixedCount), 1000000);
        }
        const std::vector<std::string> expected = {"DQMA_Device1_Process0_Buffer_0_DRAM_A_0_XLength",
                                                   "DQMA_Device1_Process0_Buffer_0_DRAM_A_0_YOffset",
                                                   "DQMA_device1_process0_buffer_0_dram_a_0_xlength"};
        EXPECT_EQ(parameterNamesFrom(*applet, firstDqma), expected);
        EXPECT_EQ(applet->parameterId(firstDqma), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(applet->parameterIdByName(expected[0].c_str()), FG_ERR_INVALID_PARAMETER);
        EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    }
}

// Catches the overflow aliases bound to other masks, the masks not answering the hardware applet's own
// names (both overflow events are of kind 1, at indices 2 and 3), and a mask of two events answered.
TEST_F(DovrakelRegistry, OverflowEventsAndTheirAliases) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    tarv::test_support::expectEventMasks(
        *applet, {{"FG_OVERFLOW_CAM0", 4, "Device1_Process0_Overflow_Overflow"},
                  {"Device1_Process0_Overflow_Overflow", 4, "Device1_Process0_Overflow_Overflow"},
                  {"FG_OVERFLOW_CAM1", 8, "FG_OVERFLOW_CAM1"},
                  {"Device1_Process1_Overflow_Overflow", 8, "FG_OVERFLOW_CAM1"},
                  {"Device1_Process2_Trigger_Monitoring_MissingFrame_Cam0", 1,
                   "Device1_Process2_Trigger_Monitoring_MissingFrame_Cam0"}});
    EXPECT_EQ(applet->eventName(4 | 8), nullptr);
    EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->eventMask("fg_overflow_cam0"), 0u);
    EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace dovrakel_test
