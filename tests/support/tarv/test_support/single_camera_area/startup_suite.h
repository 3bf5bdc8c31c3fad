// Start-up and registry of a single-camera area-scan applet through the exports: the register list
// resolved in order, flag bit 0 refused before anything is made, the 139 FG names with their DRA_
// followers and the overflow alias. Instantiate AreaStartUp with the applet's record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "area_test.h"
#include "tarv/abi/errors.h"

namespace area_suite {

using AreaStartUp = AreaTest;

// Catches a register resolved out of list order, a name changed on the way (the four coefficient files
// keep the blank before their last digit), a register looked up twice, not at all, or one the applet does
// not list.
TEST_P(AreaStartUp, ResolvesTheRegisterListInOrder) {
    std::int32_t word = 12345;
    const auto applet = start(0, &word);
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(word, FG_OK);
    const std::vector<std::string> names = board().namesLookedUp();
    EXPECT_EQ(names, area().registers);
    for (const auto& [slot, name] : area().registerSpots) {
        ASSERT_LT(slot, names.size());
        EXPECT_EQ(names[slot], name) << slot;
    }
}

// Catches an odd flags value that starts the applet (the applet always runs its defaults), reaches the SDK
// or the hardware-applet runtime before it is refused, or leaves another code; and a null error word that
// stops a start-up.
TEST_P(AreaStartUp, OddFlagsAreRefusedBeforeAnythingIsMade) {
    for (std::int32_t flags : {1, 3, -1}) {
        SCOPED_TRACE(flags);
        board().clearTrace();
        const std::int32_t live = zolbin_sim_live_count();
        std::int32_t word = 12345;
        EXPECT_EQ(start(flags, &word), nullptr);
        EXPECT_EQ(word, FG_ERR_INVALID_PARAMETER);
        EXPECT_TRUE(board().trace().empty());
        EXPECT_EQ(zolbin_sim_live_count(), live);
    }
    EXPECT_NE(start(0, nullptr), nullptr);
}

// Catches a registry of another length, its first and last names or ids moved, and the index past the end
// answered without -2070 as the last error.
TEST_P(AreaStartUp, HoldsTheFgParametersInOrder) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    EXPECT_STREQ(applet->parameterName(0), "FG_PIXELFORMAT");
    EXPECT_EQ(applet->parameterId(0), 200368);
    EXPECT_EQ(applet->parameterIdByName("FG_TRIGGEROUT_SELECT7"), 300247);
    EXPECT_EQ(applet->parameterIdByName("fg_width"), FG_ERR_INVALID_PARAMETER);
    tarv::test_support::expectRegistryEnds(*applet, 139, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249);
}

// Catches the DRA_ names missing with the switch on, or placed elsewhere than from index 139 on.
TEST_P(AreaStartUp, DirectRegisterAccessNamesFollowFromIndex139) {
    ScopedEnvironment dra("TARV_ENABLE_DRA", std::string("On"));
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const std::vector<std::string> names = tarv::test_support::parameterNamesFrom(*applet, 139);
    ASSERT_EQ(names.size(), area().imageRegisters);
    for (const std::string& name : names) EXPECT_EQ(name.rfind("DRA_", 0), 0u) << name;
    EXPECT_GT(applet->parameterIdByName(("DRA_" + area().registers.front()).c_str()), 1000000);
}

// Catches the overflow event not reported under FG_OVERFLOW_CAM0, or its mask named by the design name.
TEST_P(AreaStartUp, OverflowEventHasItsAlias) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    const std::uint64_t mask = applet->eventMask("FG_OVERFLOW_CAM0");
    EXPECT_EQ(mask, std::uint64_t{1} << 3);
    EXPECT_EQ(applet->eventMask("Device1_Process0_Overflow_Overflow"), mask);
    EXPECT_STREQ(applet->eventName(mask), "FG_OVERFLOW_CAM0");
}

}  // namespace area_suite
