// Cindara's start-up through Std_entry on the simulated board: the register table resolved in list order,
// the post-tree start-up on both ports, and the failure rows with their codes.
#include <cstdint>
#include <string>
#include <vector>

#include "cindara/tables/registers.h"
#include "cindara_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/register_list.h"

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
    std::int32_t word = 12345;
    const auto applet = start(0, &word);
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(word, FG_OK);
    const std::vector<std::string> names = board().namesLookedUp();
    ASSERT_EQ(names.size(), 249u);
    EXPECT_EQ(names, tarv::test_support::registerNames(tarv::cindara::registerList));
    EXPECT_EQ(names[0], "Device1_Process0_CameraSimulator_Size_ImageWidth");
    EXPECT_EQ(names[7], "Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0");
    EXPECT_EQ(names[248], "Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode");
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
struct Failure {
    const char* what;
    void (*arrange)();
    bool externalImage;  // the hardware applet is asked for from a file that does not exist
    std::int32_t code;
    bool started;
};

const Failure kFailures[] = {
    {"hardware applet not loadable", [] {}, true, FG_ERR_APPLET_INIT_FAILED, false},
    {"SDK handle not created", [] { board().failInit(1, kInjected); }, false, kInjected, false},
    {"a default refused",
     [] { board().failSet("Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 1, kInjected); },
     false, FG_OK, true},
};

// Catches a failure row answered with another code, a half-made object handed out, or a refused default
// that stops start-up (it leaves that register unwritten and nothing else).
TEST_F(CindaraStartUp, FailureRowsGiveTheirCodes) {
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
        auto applet = start(0, &word);
        EXPECT_EQ(word, f.code);
        EXPECT_EQ(applet != nullptr, f.started);
        if (!f.started) {
            EXPECT_EQ(board().liveHandles(), 0);
            if (!f.externalImage) {
                EXPECT_EQ(zolbin_sim_release_count(), releases + 1);
            }
            continue;
        }
        EXPECT_EQ(board().writeCount("Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 1), 0);
        EXPECT_EQ(board().writeCount("Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", 1), 1);
    }
}

}  // namespace
}  // namespace cindara_test
