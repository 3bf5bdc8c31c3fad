// Nestrova's start-up and registry through the exports: its 95 registers resolved in order, flag bit 0
// refused before anything is made, the 104 FG names with their DRA_ and DQMA_ followers, the DMA map of the
// one port and the overflow event's alias.
#include <cstdint>
#include <string>
#include <vector>

#include "nestrova/tables/tables.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/start_up_checks.h"

namespace {

using namespace tarv::test_support;
using NestrovaStartUp = SimulatedBoardTest;

constexpr std::int32_t kFixedCount = 104;

// Catches a register resolved out of list order, looked up twice or not at all, and the digital outputs
// and input status looked up in another process than Process1.
TEST(NestrovaRegisters, ResolvesTheRegisterListInOrder) {
    expectStartUpLooksUpInOrder(tarv::nestrova::registerList, 95, 0, StartUpWrites::Any,
                                {{0, "Device1_Process0_CameraSimulator_Size_ImageWidth"},
                                 {30, "Device1_Process0_Buffer_0_DRAM_A_2_XLength"},
                                 {38, "Device1_Process0_LineMirrorX_Memory_Mem7_XLength"},
                                 {49, "Device1_Process0_Buffer_0_DRAM_A_2_FillLevel"},
                                 {62, "Device1_Process0_WhiteBalance_White_GreenCoefficient"},
                                 {92, "Device1_Process1_Trigger_SetOut3_Mode"},
                                 {94, "Device1_Process1_Trigger_InputStatus_Status"}});
}

// Catches an odd flags value that starts the applet (Nestrova always runs its defaults), reaches the SDK or
// the hardware-applet runtime before it is refused, or leaves another code.
TEST_F(NestrovaStartUp, OddFlagsAreRefusedBeforeAnythingIsMade) {
    expectOddFlagsRefusedBeforeAnythingIsMade();
}

// Catches a registry of another length or order, names matched in another letter case, and a port other
// than DMA index 0 let through.
TEST_F(NestrovaStartUp, HoldsTheFgParametersOfOnePort) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    EXPECT_STREQ(applet->parameterName(0), "FG_PIXELFORMAT");
    EXPECT_EQ(applet->parameterId(31), tarv::kit::fg::FG_WIDTH);
    expectRegistryEnds(*applet, kFixedCount, "FG_DIGIO_INPUT", 14010);
    EXPECT_EQ(applet->parameterName(-1), nullptr);
    EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->parameterIdByName("FG_DIGIO_INPUT"), 14010);
    EXPECT_EQ(applet->parameterIdByName("fg_width"), FG_ERR_INVALID_PARAMETER);
    std::int32_t width = 0;
    EXPECT_EQ(applet->get(tarv::kit::fg::FG_WIDTH, &width, 0), FG_OK);
    EXPECT_EQ(width, 1024);
    for (std::int32_t dma : {1, 2, 3, -1}) {
        EXPECT_EQ(applet->get(tarv::kit::fg::FG_WIDTH, &width, dma), FG_ERR_INVALID_PARAMETER) << dma;
    }
}

// Catches the DRA_ names placed elsewhere than from index 104 on, and a DQMA_ key of the "Nestrova" section
// upper-cased (Nestrova's settings keep the case of their keys) or answering an id lookup.
TEST_F(NestrovaStartUp, DirectAccessNamesFollowTheFgNames) {
    {
        ScopedEnvironment dra("TARV_ENABLE_DRA", std::string("True"));
        const auto applet = startApplet();
        ASSERT_NE(applet, nullptr);
        const std::vector<std::string> names = parameterNamesFrom(*applet, kFixedCount);
        ASSERT_FALSE(names.empty());
        for (const std::string& name : names) EXPECT_EQ(name.rfind("DRA_", 0), 0u) << name;
        EXPECT_EQ(names[0], "DRA_Device1_Process0_AppletProperties_AppletUid");
        EXPECT_GT(applet->parameterId(kFixedCount), 1000000);
        EXPECT_EQ(applet->parameterIdByName(names[0].c_str()), applet->parameterId(kFixedCount));
    }
    ScratchDir dir;
    const auto applet = startBesideInspectConf(dir, "Nestrova.so",
                                               "[Nestrova]\n"
                                               "Device1_Process0_Trigger_Trigger_ExsyncPeriod = oN\n"
                                               "Device1_Process0_Trigger_Trigger_ExsyncExposure = 2\n");
    ASSERT_NE(applet, nullptr);
    ASSERT_EQ(parameterNamesFrom(*applet, kFixedCount),
              std::vector<std::string>{"DQMA_Device1_Process0_Trigger_Trigger_ExsyncPeriod"});
    EXPECT_EQ(applet->parameterIdByName("DQMA_Device1_Process0_Trigger_Trigger_ExsyncPeriod"),
              FG_ERR_INVALID_PARAMETER);
}

// Catches the overflow event's mask named by the design name (its alias is the only one), and an event of
// another kind than 1 reported (the image's event 0).
TEST_F(NestrovaStartUp, OverflowEventIsReportedUnderItsAlias) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    expectEventMasks(*applet, {{"FG_OVERFLOW_CAM0", 2, "FG_OVERFLOW_CAM0"},
                               {"Device1_Process0_Overflow_Overflow", 2, "FG_OVERFLOW_CAM0"}});
    EXPECT_EQ(applet->eventMask("Device1_Process0_Trigger_Trigger_ImageTriggerLost"), 0u);
    EXPECT_EQ(applet->eventName(1), nullptr);
}

// Catches a description query that writes into the caller's buffer for a name it does not know, and an id
// outside the dispatch table answered.
TEST_F(NestrovaStartUp, UnknownNamesAndIdsAreRefused) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    char buffer[64] = "FG_NOT_NESTROVAS";
    EXPECT_EQ(applet->getText(tarv::kit::fg::kDescriptionQueryId, buffer, 0), FG_ERR_INVALID_PARAMETER);
    EXPECT_STREQ(buffer, "FG_NOT_NESTROVAS");
    std::int32_t value = 1;
    EXPECT_EQ(applet->get(12345, &value, 0), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->set(12345, value, 0), FG_ERR_INVALID_PARAMETER);
}

}  // namespace
