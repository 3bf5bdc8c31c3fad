// Helmsary's own start-up facts through the exports (the set's suites check the rest): the two registers
// of its region-of-interest stage in their slots, also among the DRA_ names.
#include <string>
#include <vector>

#include "helmsary_test_support.h"

namespace helmsary_test {
namespace {

using HelmsaryStartUp = HelmsaryTest;

// Catches the stage registers left out of the list or resolved elsewhere than at slots 55 and 66.
TEST_F(HelmsaryStartUp, ResolvesTheRegionStageRegistersInTheirSlots) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const std::vector<std::string> names = board().namesLookedUp();
    ASSERT_EQ(names.size(), 157u);
    EXPECT_EQ(names[55], "Device1_Process0_ROI_X_Length");
    EXPECT_EQ(names[66], "Device1_Process0_ROI_X_Offset");
}

// Catches the stage's registers missing from the direct-access names.
TEST_F(HelmsaryStartUp, DirectRegisterAccessNamesTheStageRegisters) {
    ScopedEnvironment dra("TARV_ENABLE_DRA", std::string("On"));
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_GT(applet->parameterIdByName("DRA_Device1_Process0_ROI_X_Offset"), 1000000);
}

}  // namespace
}  // namespace helmsary_test
