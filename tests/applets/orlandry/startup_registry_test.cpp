// Orlandry's start-up and registry through the exports: its 82 registers resolved in order, flag bit 0
// refused before anything is made, Farrowin's 99 FG names with the DRA_ names after them, the DMA map of
// the one port, and Nestrova's colour parameters absent.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "orlandry/definition.h"
#include "orlandry/tables/tables.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/start_up_checks.h"

namespace {

using namespace tarv::test_support;
using namespace tarv::kit::fg;
using OrlandryStartUp = SimulatedBoardTest;

constexpr std::int32_t kFixedCount = 99;

// Catches a register resolved out of list order, looked up twice or not at all, Nestrova's slots (the
// trigger block at 63) kept, and the digital outputs and input status looked up in another process.
TEST(OrlandryRegisters, ResolvesTheRegisterListInOrder) {
    expectStartUpLooksUpInOrder(tarv::orlandry::registerList, 82, 0, StartUpWrites::Any,
                                {{0, "Device1_Process0_CameraSimulator_Size_ImageWidth"},
                                 {6, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
                                 {31, "Device1_Process0_LineMirrorX_Memory_Mem3_XLength"},
                                 {39, "Device1_Process0_Buffer_0_DRAM_A_1_FillLevel"},
                                 {50, "Device1_Process0_Trigger_Trigger_LineTriggerMode"},
                                 {79, "Device1_Process1_Trigger_SetOut3_Mode"},
                                 {81, "Device1_Process1_Trigger_InputStatus_Status"}});
}

// Catches an odd flags value that starts the applet (Orlandry always runs its defaults), reaches the SDK or
// the hardware-applet runtime before it is refused, or leaves another code.
TEST_F(OrlandryStartUp, OddFlagsAreRefusedBeforeAnythingIsMade) {
    expectOddFlagsRefusedBeforeAnythingIsMade();
}

// Catches a registry of another length or order (Nestrova's white balance and colour tables kept, the gray
// table elsewhere than index 60), and a port other than DMA index 0 let through.
TEST_F(OrlandryStartUp, HoldsFarrowinsParametersOnOnePort) {
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    expectRegistryEnds(*applet, kFixedCount, "FG_DIGIO_INPUT", FG_DIGIO_INPUT);
    struct Index {
        std::int32_t index;
        const char* name;
        std::int32_t id;
    } const indices[] = {
        {0, "FG_PIXELFORMAT", FG_PIXELFORMAT}, {55, "FG_CAMERASIMULATOR_PASSIVE", FG_CAMERASIMULATOR_PASSIVE},
        {56, "FG_LUT_TYPE", 110017},           {60, "FG_LUT_VALUE", 300001},
        {61, "FG_LUT_CUSTOM_FILE", 300000},    {98, "FG_DIGIO_INPUT", 14010}};
    for (const Index& i : indices) {
        EXPECT_STREQ(applet->parameterName(i.index), i.name) << i.index;
        EXPECT_EQ(applet->parameterId(i.index), i.id) << i.index;
    }
    EXPECT_EQ(applet->parameterIdByName("FG_LUT_VALUE"), 300001);
    for (const std::int32_t id : {FG_SCALINGFACTOR_RED, FG_SCALINGFACTOR_BLUE, FG_SCALINGFACTOR_GREEN,
                                  FG_LUT_VALUE_RED, FG_LUT_VALUE_GREEN, FG_LUT_VALUE_BLUE}) {
        std::uint32_t word = 0;
        EXPECT_EQ(applet->get(id, &word, 0), FG_ERR_INVALID_PARAMETER) << id;
        EXPECT_EQ(applet->set(id, word, 0), FG_ERR_INVALID_PARAMETER) << id;
    }
    for (const char* name : {"FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_BLUE",
                             "FG_LUT_VALUE_RED", "FG_LUT_VALUE_GREEN", "FG_LUT_VALUE_BLUE", "fg_lut_value"}) {
        EXPECT_EQ(applet->parameterIdByName(name), FG_ERR_INVALID_PARAMETER) << name;
    }
    char buffer[64] = "FG_LUT_VALUE";
    EXPECT_EQ(applet->getParameterWithType(kDescriptionQueryId, buffer, 0, FG_PARAM_TYPE_CHAR_PTR), FG_OK);
    EXPECT_STREQ(buffer, "Field with LUT Values.");
    std::int32_t width = 0;
    EXPECT_EQ(applet->get(FG_WIDTH, &width, 0), FG_OK);
    EXPECT_EQ(width, 1024);
    for (std::int32_t dma : {1, 2, 3, -1}) {
        EXPECT_EQ(applet->get(FG_WIDTH, &width, dma), FG_ERR_INVALID_PARAMETER) << dma;
    }
}

// Catches the DRA_ names placed elsewhere than from index 99 on, and the overflow event's mask named by the
// design name (its alias is the only one).
TEST_F(OrlandryStartUp, DirectAccessNamesAndTheOverflowAlias) {
    {
        ScopedEnvironment dra("TARV_ENABLE_DRA", std::string("True"));
        const auto applet = startApplet();
        ASSERT_NE(applet, nullptr);
        const std::vector<std::string> names = parameterNamesFrom(*applet, kFixedCount);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names[0], "DRA_Device1_Process0_AppletProperties_AppletUid");
        EXPECT_EQ(applet->parameterIdByName(names[0].c_str()), applet->parameterId(kFixedCount));
    }
    const auto applet = startApplet();
    ASSERT_NE(applet, nullptr);
    expectEventMasks(*applet, {{"FG_OVERFLOW_CAM0", 2, "FG_OVERFLOW_CAM0"},
                               {"Device1_Process0_Overflow_Overflow", 2, "FG_OVERFLOW_CAM0"}});
    EXPECT_EQ(applet->eventMask("FG_OVERFLOW_CAM1"), 0u);
}

}  // namespace
