// Dovrakel's start-up through Std_entry on the simulated board: the register table resolved in list order
// and the failure rows with their codes.
#include <cstdint>
#include <string>

#include "dovrakel/tables/tables.h"
#include "dovrakel_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/start_up_checks.h"

namespace dovrakel_test {
namespace {

constexpr std::int32_t kInjected = -7;

using DovrakelStartUp = DovrakelTest;

// Catches a register resolved out of list order, a name changed on the way, a register looked up twice or
// not at all. (The one test that reads the list by slot: the order of the look-ups is observable.)
TEST_F(DovrakelStartUp, ResolvesTheRegisterListInOrder) {
    tarv::test_support::expectStartUpLooksUpInOrder(
        tarv::dovrakel::registerList, 239, 0, tarv::test_support::StartUpWrites::Any,
        {{0, "Device1_Process0_CameraSimulator_Size_ImageWidth"},
         {33, "Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode"},
         {59, "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"},
         {238, "Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode"}});
}

// Catches another applet type in the configuration file (slot 29) or version (slot 30).
TEST_F(DovrakelStartUp, NamesItselfInTheConfigurationFile) {
    const auto applet = start(kSkipDefaults);
    ASSERT_NE(applet, nullptr);
    ScratchDir dir;
    const std::string text = tarv::test_support::savedConfiguration(*applet, dir.file("dovrakel.kxp"));
    EXPECT_NE(text.find("Typ='Dovrakel';\nVersion='2.4';"), std::string::npos) << text;
}

// The failure rows of start-up, each with the code in the caller's error word.
const tarv::test_support::StartUpFailure kFailures[] = {
    {"hardware applet not loadable", [] {}, true, FG_ERR_APPLET_INIT_FAILED},
    {"SDK handle not created", [] { board().failInit(1, kInjected); }, false, kInjected},
};

// Catches a failure row answered with another code, a half-made object handed out, the hardware applet
// kept or released twice, and an external image asked for only when the variable has a yes-value.
TEST_F(DovrakelStartUp, FailureRowsGiveTheirCodes) {
    for (const auto& row : kFailures) tarv::test_support::expectStartUpFails(row);
}

}  // namespace
}  // namespace dovrakel_test
