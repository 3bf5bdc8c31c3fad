// Mordaven's start-up and registry through the exports: the register list resolved in order, flag bit 0
// refused before anything is made, the 131 FG names with their DRA_ followers.
#include <cstdint>
#include <string>
#include <vector>

#include "mordaven/tables/tables.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/start_up_checks.h"

namespace mordaven_test {
namespace {

using namespace tarv::test_support::applet_suite;
using namespace tarv::kit::fg;
using MordavenStartUp = tarv::test_support::SimulatedBoardTest;

// The design parameters start-up reaches by name after the list: the output-format discovery (count,
// MaxBits, each path's format and flag, a present path's trash enable), then the buffers' parallelism at
// each of the defaults' pixel format, width and x offset.
std::vector<std::string> namesAfterTheList() {
    const std::string module = "Device1_Process0_OutputFormat_";
    std::vector<std::string> names = {module + "FG_FORMAT_NoOfInputs", module + "FG_FORMAT_MaxBits"};
    for (const char* n : {"0", "1", "2"}) {
        names.push_back(module + "FG_FORMAT_Input" + n);
        names.push_back(module + "FG_FORMAT_InputFlag" + n);
        names.push_back(module + "Convert" + n + "_VirtualTrash_EnableTrash_Value");
    }
    names.insert(names.end(), 3, "Device1_Process0_Buffer_0_DRAM_A_0_ParallelismAtBuffer");
    return names;
}

// Catches a register resolved out of list order, looked up twice or not at all; a trash enable looked up
// for every format write instead of once, and a parallelism kept instead of read at each value.
TEST_F(MordavenStartUp, ResolvesTheRegisterListInOrder) {
    tarv::test_support::expectStartUpLooksUpInOrder(
        tarv::mordaven::registerList, 135, 0, tarv::test_support::StartUpWrites::Any,
        {{0, "Device1_Process0_OutputFormat_DynamicShift_Shift_Value"},
         {134, "Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode"}},
        namesAfterTheList());
}

// Catches an odd flags value that starts the applet, reaches the SDK or the hardware-applet runtime before
// it is refused, or leaves another code.
TEST_F(MordavenStartUp, OddFlagsAreRefusedBeforeAnythingIsMade) {
    tarv::test_support::expectOddFlagsRefusedBeforeAnythingIsMade();
}

// Catches a registry of another length, the custom shift or the gray table out of their places, a colour
// or white-balance name left in, and the index past the end answered without -2070 as the last error.
TEST_F(MordavenStartUp, HoldsTheFgParametersInOrder) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_STREQ(applet->parameterName(37), "FG_PIXELDEPTH");
    EXPECT_STREQ(applet->parameterName(38), "FG_CUSTOM_BIT_SHIFT_RIGHT");
    EXPECT_EQ(applet->parameterId(38), 200396);
    EXPECT_STREQ(applet->parameterName(60), "FG_LUT_VALUE");
    EXPECT_EQ(applet->parameterId(60), 300001);
    EXPECT_STREQ(applet->parameterName(67), "FG_AREATRIGGERMODE");
    EXPECT_EQ(applet->parameterIdByName("FG_CUSTOM_BIT_SHIFT_RIGHT"), 200396);
    for (const char* gone : {"FG_SCALINGFACTOR_RED", "FG_LUT_VALUE_RED", "FG_NOISEFILTER"}) {
        EXPECT_EQ(applet->parameterIdByName(gone), FG_ERR_INVALID_PARAMETER) << gone;
        EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER) << gone;
    }
    tarv::test_support::expectRegistryEnds(*applet, 131, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249);
}

// Catches the DRA_ names missing with the switch on, or placed elsewhere than from index 131 on.
TEST_F(MordavenStartUp, DirectRegisterAccessNamesFollowFromIndex131) {
    ScopedEnvironment dra("TARV_ENABLE_DRA", std::string("1"));
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    // The 135 listed registers and four for the direct-access exports.
    tarv::test_support::expectDirectAccessNamesAfter(*applet, 131, 151);
    EXPECT_GT(applet->parameterIdByName("DRA_Device1_Process0_OutputFormat_DynamicShift_Shift_Value"),
              1000000);
}

}  // namespace
}  // namespace mordaven_test
