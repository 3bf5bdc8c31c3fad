// Elvanor's start-up through Std_entry on the simulated board: the register list resolved in list order and
// nothing written when flag bit 0 skips the defaults. (The failure rows with their codes and releases, and
// the hardware-applet file under __TARV_FORCE_EXTERNAL_HAP, are the conformance suite's.)
#include <cstdint>
#include <string>
#include <vector>

#include "elvanor/tables/registers.h"
#include "tarv/abi/errors.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/register_list.h"

namespace {

using tarv::test_support::kSkipDefaults;
using tarv::test_support::simulatedBoard;
using tarv::test_support::startApplet;
using ElvanorStartUp = tarv::test_support::SimulatedBoardTest;

// Catches a register resolved out of list order, looked up twice or not at all, and a design parameter
// written by a start-up that was asked to skip the defaults (nothing of Elvanor's writes after the tree).
TEST_F(ElvanorStartUp, ResolvesTheRegisterListInOrderAndWritesNothing) {
    std::int32_t word = 12345;
    const auto applet = startApplet(kSkipDefaults, &word);
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(word, FG_OK);
    const std::vector<std::string> names = simulatedBoard().namesLookedUp();
    ASSERT_EQ(names.size(), 146u);
    EXPECT_EQ(names, tarv::test_support::registerNames(tarv::elvanor::registerList));
    EXPECT_EQ(names[145], "Device1_Process2_Trigger_InputStatus_Status");
    EXPECT_TRUE(simulatedBoard().writes().empty());
}

}  // namespace
