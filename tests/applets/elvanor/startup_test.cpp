// Elvanor's start-up through Std_entry on the simulated board: the register list resolved in list order and
// nothing written when flag bit 0 skips the defaults. (The failure rows with their codes and releases, and
// the hardware-applet file under __TARV_FORCE_EXTERNAL_HAP, are the conformance suite's.)
#include "elvanor/tables/tables.h"
#include "tarv/test_support/start_up_checks.h"

namespace {

using namespace tarv::test_support;

// Catches a register resolved out of list order, looked up twice or not at all, and a design parameter
// written by a start-up that was asked to skip the defaults (nothing of Elvanor's writes after the tree).
TEST(ElvanorStartUp, ResolvesTheRegisterListInOrderAndWritesNothing) {
    expectStartUpLooksUpInOrder(tarv::elvanor::registerList, 146, kSkipDefaults, StartUpWrites::Nothing,
                                {{145, "Device1_Process2_Trigger_InputStatus_Status"}});
}

}  // namespace
