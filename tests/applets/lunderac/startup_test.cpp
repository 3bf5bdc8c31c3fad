// Lunderac's start-up and registry through the exports: the register list resolved in order (the 12-bit
// selector first, no region stage), flag bit 0 refused before anything is made, the 135 FG names with their
// DRA_ followers and the overflow alias.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "lunderac/tables/tables.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/start_up_checks.h"

namespace lunderac_test {
namespace {

using namespace tarv::test_support::applet_suite;
using namespace tarv::kit::fg;
using LunderacStartUp = tarv::test_support::SimulatedBoardTest;
using tarv::lunderac::registerList;

// Catches a register resolved out of list order, looked up twice or not at all, and a region stage's
// register asked for.
TEST_F(LunderacStartUp, ResolvesTheRegisterListInOrder) {
    tarv::test_support::expectStartUpLooksUpInOrder(
        registerList, 146, 0, tarv::test_support::StartUpWrites::Any,
        {{0, "Device1_Process0_12BitSelector_PixelFormat_SelectSource"},
         {145, "Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode"}});
    for (const std::string& name : board().namesLookedUp()) EXPECT_EQ(name.find("ROI_X"), std::string::npos);
}

// Catches an odd flags value that starts the applet, reaches the SDK or the hardware-applet runtime before
// it is refused, or leaves another code; and a null error word that stops a start-up.
TEST_F(LunderacStartUp, OddFlagsAreRefusedBeforeAnythingIsMade) {
    tarv::test_support::expectOddFlagsRefusedBeforeAnythingIsMade();
}

// Catches a registry of another length or order (Kalmirot's, the Bayer applets' 135), names of the gray
// applets answered, and the index past the end answered without -2070 as the last error.
TEST_F(LunderacStartUp, HoldsTheFgParametersInOrder) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_STREQ(applet->parameterName(0), "FG_PIXELFORMAT");
    EXPECT_EQ(applet->parameterId(0), 200368);
    EXPECT_STREQ(applet->parameterName(59), "FG_LUT_VALUE_RED");
    EXPECT_EQ(applet->parameterIdByName("FG_WIDTH"), FG_WIDTH);
    for (const char* unknown : {"FG_LUT_VALUE", "FG_NOISEFILTER", "fg_width", ""}) {
        EXPECT_EQ(applet->parameterIdByName(unknown), FG_ERR_INVALID_PARAMETER) << unknown;
        EXPECT_EQ(applet->lastErrorNumber(), FG_ERR_INVALID_PARAMETER);
    }
    tarv::test_support::expectRegistryEnds(*applet, 135, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249);
}

// Catches the DRA_ names missing with the switch on, placed elsewhere than from index 135 on, or another
// count than the image's 150 registers.
TEST_F(LunderacStartUp, DirectRegisterAccessNamesFollowFromIndex135) {
    ScopedEnvironment dra("TARV_ENABLE_DRA", std::string("TRUE"));
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    tarv::test_support::expectDirectAccessNamesAfter(*applet, 135, 150);
    EXPECT_STREQ(applet->parameterName(135), "DRA_Device1_Process0_12BitSelector_PixelFormat_SelectSource");
    EXPECT_GT(applet->parameterIdByName("DRA_Device1_Process0_Bayer_White_GreenCoefficient"), 1000000);
}

// Catches the overflow event not reported under FG_OVERFLOW_CAM0, or its mask named by the design name.
TEST_F(LunderacStartUp, OverflowEventHasItsAlias) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    tarv::test_support::expectEventMasks(*applet,
                                         {{"FG_OVERFLOW_CAM0", 2, "FG_OVERFLOW_CAM0"},
                                          {"Device1_Process0_Overflow_Overflow", 2, "FG_OVERFLOW_CAM0"},
                                          {"Device1_Process1_Trigger_Monitoring_MissingFrame_Cam0", 1,
                                           "Device1_Process1_Trigger_Monitoring_MissingFrame_Cam0"}});
}

}  // namespace
}  // namespace lunderac_test
