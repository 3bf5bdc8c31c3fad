// Kalmirot's start-up and registry through the exports: the register list resolved in order, flag bit 0
// refused before anything is made, the 135 FG names with their DRA_ followers, the overflow alias and the
// camera simulator's start-up state.
#include <cstdint>
#include <string>
#include <vector>

#include "kalmirot/tables/tables.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_suite.h"
#include "tarv/test_support/parameter_nodes.h"
#include "tarv/test_support/register_list.h"
#include "tarv/test_support/start_up_checks.h"

namespace kalmirot_test {
namespace {

using namespace tarv::test_support::applet_suite;
using namespace tarv::kit::fg;
using KalmirotStartUp = tarv::test_support::SimulatedBoardTest;

// Catches a register resolved out of list order, looked up twice or not at all.
TEST_F(KalmirotStartUp, ResolvesTheRegisterListInOrder) {
    std::int32_t word = 12345;
    const auto applet = start(0, &word);
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(word, FG_OK);
    const std::vector<std::string> names = board().namesLookedUp();
    ASSERT_EQ(names.size(), 148u);
    EXPECT_EQ(names, tarv::test_support::registerNames(tarv::kalmirot::registerList));
    EXPECT_EQ(names.front(), "Device1_Process0_To10Bit_Enable10Bit_SelectSource");
    EXPECT_EQ(names.back(), "Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode");
}

// Catches an odd flags value that starts the applet, reaches the SDK or the hardware-applet runtime before
// it is refused, or leaves another code; and a null error word that stops a start-up.
TEST_F(KalmirotStartUp, OddFlagsAreRefusedBeforeAnythingIsMade) {
    tarv::test_support::expectOddFlagsRefusedBeforeAnythingIsMade();
}

// Catches a registry of another length, the colour tables and white balance out of their places, and the
// index past the end answered without -2070 as the last error.
TEST_F(KalmirotStartUp, HoldsTheFgParametersInOrder) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_STREQ(applet->parameterName(0), "FG_PIXELFORMAT");
    EXPECT_EQ(applet->parameterId(29), FG_WIDTH);
    EXPECT_STREQ(applet->parameterName(59), "FG_LUT_VALUE_RED");
    EXPECT_STREQ(applet->parameterName(61), "FG_LUT_VALUE_BLUE");
    EXPECT_EQ(applet->parameterId(68), 13030);
    EXPECT_STREQ(applet->parameterName(70), "FG_SCALINGFACTOR_BLUE");
    EXPECT_EQ(applet->parameterIdByName("FG_NOISEFILTER"), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->parameterIdByName("FG_LUT_VALUE"), FG_ERR_INVALID_PARAMETER);
    tarv::test_support::expectRegistryEnds(*applet, 135, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249);
}

// Catches the DRA_ names missing with the switch on, or placed elsewhere than from index 135 on.
TEST_F(KalmirotStartUp, DirectRegisterAccessNamesFollowFromIndex135) {
    ScopedEnvironment dra("TARV_ENABLE_DRA", std::string("1"));
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const std::vector<std::string> names = tarv::test_support::parameterNamesFrom(*applet, 135);
    ASSERT_EQ(names.size(), 152u);  // the 148 listed registers and four for the direct-access exports
    for (const std::string& name : names) EXPECT_EQ(name.rfind("DRA_", 0), 0u) << name;
    EXPECT_GT(applet->parameterIdByName("DRA_Device1_Process0_Bayer_White_GreenCoefficient"), 1000000);
}

// Catches the overflow event not reported under FG_OVERFLOW_CAM0, or its mask named by the design name.
TEST_F(KalmirotStartUp, OverflowEventHasItsAlias) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const std::uint64_t mask = applet->eventMask("FG_OVERFLOW_CAM0");
    EXPECT_EQ(mask, std::uint64_t{1} << 1);
    EXPECT_EQ(applet->eventMask("Device1_Process0_Overflow_Overflow"), mask);
    EXPECT_STREQ(applet->eventName(mask), "FG_OVERFLOW_CAM0");
}

// Catches a simulator of another clock width or rate limit: 20 pixels per clock, frame-rate mode at
// 10 Hz with 12207 clocks per line, the width read back rounded to 1040, the pixel frequency's node
// maximum 2500 MHz.
TEST_F(KalmirotStartUp, CameraSimulatorState) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const std::string sim = "Device1_Process0_CameraSimulator_";
    const struct {
        const char* rest;
        std::uint32_t value;
    } registers[] = {{"Size_ImageWidth", 52},
                     {"LineGap_Number", 52},
                     {"Size_ImageHeight", 1024},
                     {"FrameGap_Number", 1024},
                     {"PixelFrequency_SequenceLength_ImageWidth", 12207},
                     {"PixelFrequency_ActivePixel_Number", 1}};
    for (const auto& r : registers)
        EXPECT_EQ(board().read<std::uint32_t>(sim + r.rest, 0), r.value) << r.rest;
    std::int32_t width = 0;
    EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_WIDTH, &width, 0), FG_OK);
    EXPECT_EQ(width, 1040);
    double frequency = 0;
    EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, &frequency, 0), FG_OK);
    EXPECT_EQ(frequency, 2500.0);
    const auto nodes = tarv::test_support::nodesById(applet->parameterInfo(0));
    EXPECT_EQ(nodes.at(FG_CAMERASIMULATOR_PIXEL_FREQUENCY)->value.doubleValue.max, 2500.0);
}

}  // namespace
}  // namespace kalmirot_test
