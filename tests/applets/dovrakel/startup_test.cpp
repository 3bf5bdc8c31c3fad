// Dovrakel's start-up through Std_entry on the simulated board: the register table resolved in list order
// and the failure rows with their codes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dovrakel/tables/registers.h"
#include "dovrakel_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/register_list.h"

namespace dovrakel_test {
namespace {

constexpr std::int32_t kInjected = -7;

using DovrakelStartUp = DovrakelTest;

// Catches a register resolved out of list order, a name changed on the way, a register looked up twice or
// not at all. (The one test that reads the list by slot: the order of the look-ups is observable.)
TEST_F(DovrakelStartUp, ResolvesTheRegisterListInOrder) {
    std::int32_t word = 12345;
    const auto applet = start(0, &word);
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(word, FG_OK);
    const std::vector<std::string> names = board().namesLookedUp();
    ASSERT_EQ(names.size(), 239u);
    EXPECT_EQ(names, tarv::test_support::registerNames(tarv::dovrakel::registerList));
    EXPECT_EQ(names.front(), "Device1_Process0_CameraSimulator_Size_ImageWidth");
    EXPECT_EQ(names[33], "Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode");
    EXPECT_EQ(names[59], "Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select");
    EXPECT_EQ(names.back(), "Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode");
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
struct Failure {
    const char* what;
    void (*arrange)();
    bool externalImage;  // the hardware applet is asked for from a file that does not exist
    std::int32_t code;
};

const Failure kFailures[] = {
    {"hardware applet not loadable", [] {}, true, FG_ERR_APPLET_INIT_FAILED},
    {"SDK handle not created", [] { board().failInit(1, kInjected); }, false, kInjected},
};

// Catches a failure row answered with another code, a half-made object handed out, the hardware applet
// kept or released twice, and an external image asked for only when the variable has a yes-value.
TEST_F(DovrakelStartUp, FailureRowsGiveTheirCodes) {
    for (const Failure& f : kFailures) {
        SCOPED_TRACE(f.what);
        board().reset();
        ScratchDir empty;
        ScopedWorkingDirectory cwd(empty.path());
        ScopedEnvironment external("__TARV_FORCE_EXTERNAL_HAP",
                                   f.externalImage ? std::optional<std::string>("0") : std::nullopt);
        f.arrange();
        const std::int32_t releases = zolbin_sim_release_count();
        std::int32_t word = 12345;
        EXPECT_EQ(start(0, &word), nullptr);
        EXPECT_EQ(word, f.code);
        EXPECT_EQ(board().liveHandles(), 0);
        EXPECT_EQ(zolbin_sim_release_count(), releases + (f.externalImage ? 0 : 1));
    }
}

}  // namespace
}  // namespace dovrakel_test
