// Cindara's start-up through Std_entry on the simulated board: the register table resolved in list order,
// the post-tree start-up on both ports, and the failure rows with their codes.
#include <cstdint>
#include <optional>
#include <string>

#include "cindara/tables/tables.h"
#include "cindara_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/start_up_checks.h"

namespace cindara_test {
namespace {

using namespace tarv::kit::fg;

constexpr std::int32_t kInjected = -7;

double pixelFrequencyMaximum(Applet& applet, std::int32_t port) {
    const ParameterNode* node =
        tarv::test_support::findNode(applet.parameterInfo(port), FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    return node != nullptr ? node->value.doubleValue.max : -1.0;
}

using CindaraStartUp = CindaraTest;

// Catches a register resolved out of list order, a name changed on the way (the blank before the last
// digit of the coefficient files), a register looked up twice or not at all.
TEST_F(CindaraStartUp, ResolvesTheRegisterListInOrder) {
    tarv::test_support::expectStartUpLooksUpInOrder(
        tarv::cindara::registerList, 249, 0, tarv::test_support::StartUpWrites::Any,
        {{0, "Device1_Process0_CameraSimulator_Size_ImageWidth"},
         {7, "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0"},
         {248, "Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode"}});
}

// Catches another applet type in the configuration file (slot 29) and the simulator's pixel-frequency
// maximum left at the tree builder's value on a port.
TEST_F(CindaraStartUp, NamesItselfAndSetsBothPortsAfterTheTree) {
    const auto applet = start(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    ScratchDir dir;
    const std::string text = tarv::test_support::savedConfiguration(*applet, dir.file("cindara.kxp"));
    EXPECT_NE(text.find("Typ='Cindara';"), std::string::npos);
    for (std::int32_t port : {0, 1}) EXPECT_EQ(pixelFrequencyMaximum(*applet, port), 1500.0) << port;
}

// Catches a failure of the post-tree start-up that escapes start-up or lets it go on: the first failed
// write (port 0's first parked output) ends it quietly; port 0's simulator start values were set before,
// port 1 keeps the tree builder's maximum and never gets its generator queue cleared.
TEST_F(CindaraStartUp, PostTreeFailureEndsItQuietly) {
    board().failSet("Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Select_Select", 1, kInjected);
    std::int32_t word = 12345;
    const auto applet = start(kSkipDefaults, &word);
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(word, FG_OK);
    EXPECT_EQ(pixelFrequencyMaximum(*applet, 0), 1500.0);
    EXPECT_EQ(pixelFrequencyMaximum(*applet, 1), 4000.0);
    EXPECT_EQ(board().writeCount("Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode", 1),
              0);
    std::int32_t width = 512;
    EXPECT_EQ(applet->set(FG_WIDTH, width, 1), FG_OK);  // the object works
}

// The failure rows of start-up, each with the code in the caller's error word.
const tarv::test_support::StartUpFailure kFailures[] = {
    {"hardware applet not loadable", [] {}, true, FG_ERR_APPLET_INIT_FAILED},
    {"SDK handle not created", [] { board().failInit(1, kInjected); }, false, kInjected},
};

// Catches a failure row answered with another code or a half-made object handed out, and a refused default
// that stops start-up (it leaves that register unwritten and nothing else).
TEST_F(CindaraStartUp, FailureRowsGiveTheirCodes) {
    for (const auto& row : kFailures) tarv::test_support::expectStartUpFails(row);
    SCOPED_TRACE("a default refused");
    board().reset();
    ScratchDir empty;
    ScopedWorkingDirectory cwd(empty.path());
    ScopedEnvironment external("__TARV_FORCE_EXTERNAL_HAP", std::nullopt);
    board().failSet("Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 1, kInjected);
    std::int32_t word = 12345;
    const auto applet = start(0, &word);
    EXPECT_EQ(word, FG_OK);
    EXPECT_NE(applet, nullptr);
    EXPECT_EQ(board().writeCount("Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 1), 0);
    EXPECT_EQ(board().writeCount("Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", 1), 1);
}

}  // namespace
}  // namespace cindara_test
