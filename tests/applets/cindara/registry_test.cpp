// Cindara's registry through the exports: the 135 FG_ names, the DRA_ names, the upper-cased DQMA_ names of
// its "inspect.conf" section and the overflow events with their aliases.
#include <cstdint>
#include <string>
#include <vector>

#include "cindara_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/zolbin.h"

namespace cindara_test {
namespace {

using tarv::test_support::parameterNamesFrom;

constexpr std::int32_t kFixedCount = 135;

using CindaraRegistry = CindaraTest;

// Catches a registry of another length, or its first and last names or ids moved.
TEST_F(CindaraRegistry, HoldsTheFgParametersInOrder) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_STREQ(applet->parameterName(0), "FG_PIXELFORMAT");
    EXPECT_EQ(applet->parameterId(0), 200368);
    tarv::test_support::expectRegistryEnds(*applet, kFixedCount, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR",
                                           300249);
}

// Catches the DRA_ names missing with the switch on: one per register of the image, after the FG_ names.
TEST_F(CindaraRegistry, DirectRegisterAccessAddsTheImagesRegisters) {
    ScopedEnvironment dra("TARV_ENABLE_DRA", std::string("on"));
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    // the 249 listed registers and four for the direct-access exports
    tarv::test_support::expectDirectAccessNamesAfter(*applet, kFixedCount, 253);
    const std::int32_t id =
        applet->parameterIdByName("DRA_Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0");
    EXPECT_GT(id, 1000000);
}

// Catches the section matched in one letter case only, keys kept in their own case (the SDK knows the
// names in any case, the DQMA_ names are upper-cased), two keys that differ only in case counted twice,
// an order other than the byte order of the upper-cased keys, and switch words other than yes/true/on/1.
TEST_F(CindaraRegistry, InspectSectionInAnyCaseExportsUpperCasedNames) {
    for (const char* header : {"[cindara]", "[CINDARA]", "[CinDara]"}) {
        SCOPED_TRACE(header);
        ScratchDir dir;
        const auto applet = tarv::test_support::startBesideInspectConf(
            dir, "Cindara.so",
            std::string("[Other]\n"
                        "Device1_Process1_Buffer_0_DRAM_A_0_YLength = yes\n") +
                header +
                "\n"
                "Device1_Process1_Buffer_0_DRAM_A_0_XLength = on\n"
                "device1_process0_buffer_0_dram_a_0_xlength = TRUE\n"
                "DEVICE1_PROCESS0_BUFFER_0_DRAM_A_0_XLENGTH = 1\n"
                "Device1_Process0_Buffer_0_DRAM_A_0_XOffset = 2\n"
                "Device1_No_Such_Parameter = yes\n");
        ASSERT_NE(applet, nullptr);
        EXPECT_EQ(parameterNamesFrom(*applet, kFixedCount),
                  (std::vector<std::string>{"DQMA_DEVICE1_PROCESS0_BUFFER_0_DRAM_A_0_XLENGTH",
                                            "DQMA_DEVICE1_PROCESS1_BUFFER_0_DRAM_A_0_XLENGTH"}));
    }
}

// Catches the overflow aliases bound to other masks, or the masks not answering the hardware applet's own
// names (both overflow events are of kind 1, at indices 3 and 4).
TEST_F(CindaraRegistry, OverflowEventsAndTheirAliases) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    tarv::test_support::expectEventMasks(
        *applet, {{"FG_OVERFLOW_CAM0", 8, "Device1_Process0_Overflow_Overflow"},
                  {"Device1_Process0_Overflow_Overflow", 8, "Device1_Process0_Overflow_Overflow"},
                  {"FG_OVERFLOW_CAM1", 16, "FG_OVERFLOW_CAM1"},
                  {"Device1_Process1_Overflow_Overflow", 16, "FG_OVERFLOW_CAM1"}});
    EXPECT_EQ(applet->eventMask("Device1_Process0_Shading_ShadingBuffer_LoadDone"), 0u);  // kind 0
    EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
}

}  // namespace
}  // namespace cindara_test
