// Dovrakel's start-up on the simulated board: the state the defaults leave in the colour path, the trigger
// and the simulator, and, with the defaults skipped, only the post-tree writes and the start-up's Bayer
// pattern.
#include <cstdint>
#include <string>
#include <vector>

#include "dovrakel_session.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/parameter_nodes.h"

namespace dovrakel_complete_test {
namespace {

using namespace tarv::kit::fg;

using StartUpState = DovrakelSession;

// Catches a default row missing or given another value, a port left out, and a pixel format applied after
// the offsets or not at all (the BayerInit registers would keep the start-up's pattern 2): the registers
// and rates both ports hold after a start-up with defaults.
TEST_F(StartUpState, DefaultsProgramBothPorts) {
    for (std::int32_t port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        // BayerGR8 at offsets 0, 0: pattern 3 in both stages.
        EXPECT_EQ(registerValue(process(port, "Bayer_White_BayerInit"), port), 3u);
        EXPECT_EQ(registerValue(process(port, "Bayer_Bayer_BayerInit"), port), 3u);
        for (char colour : {'R', 'G', 'B'})
            EXPECT_EQ(hardwareTable(port, colour), tarv::test_support::identityTable()) << colour;
        // 8 Hz in 8 ns ticks, less the generator's own 9.
        EXPECT_EQ(registerValue(triggerCam(port, "Generators_Generator_MinimumPeriod_Number"), port),
                  15624990u);
        // 4000 us in 8 ns ticks.
        EXPECT_EQ(
            registerValue(triggerCam(port, "PulseFormGenerators_PulseFormGenerator0_Width_Width"), port),
            500000u);
        EXPECT_EQ(registerValue(triggerCam(port, "InputStatistics_ClearPulses_Mode"), port), 2u);
        // The select-mode row re-applies the geometry: a width of 1024 runs as 1032.
        EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH, port), 1032);
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE, port), 10.000025600065536);
        EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE, port), 1453488.3720930233);
    }
    // 1 us of debounce: one board-wide register.
    EXPECT_EQ(registerValue("Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", 0), 42u);
}

// Catches defaults that run although flag bit 0 asks to skip them, post-tree steps missing on a port, and
// a pixel-frequency maximum left at the tree's 4000: the post-tree writes alone, port 0 then port 1.
TEST_F(StartUpState, FlagBit0RunsOnlyThePostTreeSteps) {
    applet.reset();
    simulatedBoard().reset();
    applet = start(1);
    ASSERT_NE(applet, nullptr);
    std::vector<std::string> writes;
    for (const auto& w : simulatedBoard().writes())
        writes.push_back(w.name + "[" + std::to_string(w.dma) + "]");
    std::size_t at = 0;
    for (std::int32_t port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        // Outputs off: the 13 output selects written 5, in register-list order.
        std::vector<std::string> selects;
        for (int k = 0; k < 8; ++k)
            selects.push_back(
                triggerCam(port, "CameraControl_Select" + std::to_string(k) + "_Select_Select"));
        selects.push_back(triggerCam(port, "CameraControl_SelectTrigger_Select_Select"));
        for (int k = 0; k < 4; ++k)
            selects.push_back(
                triggerCam(port, "TriggerOutput_Select" + std::to_string(k) + "_Select_Select"));
        for (const std::string& name : selects) {
            ASSERT_LT(at, writes.size());
            EXPECT_EQ(writes[at], name + "[" + std::to_string(port) + "]");
            EXPECT_EQ(simulatedBoard().writes()[at].intValue, 5u);
            ++at;
        }
        // Generator stopped: the queue held in clear.
        ASSERT_LT(at, writes.size());
        EXPECT_EQ(writes[at],
                  triggerCam(port, "Generators_ClearQueuePulse_Mode") + "[" + std::to_string(port) + "]");
        EXPECT_EQ(simulatedBoard().writes()[at].intValue, 1u);
        ++at;
        // Outputs on: each output's handler with its start value, its source then its invert.
        for (int output = 0; output < 13; ++output) {
            ASSERT_LT(at + 1, writes.size());
            const std::string source = writes[at], invert = writes[at + 1];
            EXPECT_NE(source.find("TriggerCam" + std::to_string(port) + "_"), std::string::npos) << source;
            EXPECT_NE(source.find("_Select_Select["), std::string::npos) << source;
            EXPECT_EQ(invert.substr(0, invert.find("_Polarity_Invert[")),
                      source.substr(0, source.find("_Select_Select[")));
            at += 2;
        }
        ParameterNode* node =
            tarv::test_support::findNode(applet->parameterInfo(port), FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->value.doubleValue.max, 1500.0);
    }
    EXPECT_EQ(at, writes.size()) << "writes beyond the post-tree steps";
}

// Catches a post-tree failure that ends start-up or goes on with the next port: the first output write of
// port 0 fails, so start-up succeeds, port 0 has the simulator's maximum and port 1 keeps the tree's.
TEST_F(StartUpState, PostTreeFailureEndsThePostTreeStepsQuietly) {
    applet.reset();
    simulatedBoard().reset();
    simulatedBoard().failSet(triggerCam(0, "CameraControl_Select0_Select_Select"), 1, -4711);
    std::int32_t word = 99;
    applet = Applet::start(tarv::test_support::appletLibrary(TARV_APPLET_PATH), nullptr, 1, &word);
    ASSERT_NE(applet, nullptr);
    EXPECT_EQ(word, 0);
    const double expected[kPorts] = {1500.0, 4000.0};
    for (std::int32_t port = 0; port < kPorts; ++port) {
        ParameterNode* node =
            tarv::test_support::findNode(applet->parameterInfo(port), FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->value.doubleValue.max, expected[port]) << port;
    }
    for (const auto& w : simulatedBoard().writes()) EXPECT_EQ(w.dma, 0) << w.name;
}

// Catches an offset handler that computes the Bayer phase from the pixel format instead of the pattern
// the start-up left: without defaults the pattern is 2, and a Y offset of 1 gives phase 2 ^ 2 = 0 in both
// stages (the white-balance stage's first).
TEST_F(StartUpState, FlagBit0OffsetUsesTheStartUpPattern) {
    applet.reset();
    simulatedBoard().reset();
    applet = start(1);
    ASSERT_NE(applet, nullptr);
    simulatedBoard().clearTrace();
    ASSERT_EQ(applet->set(FG_YOFFSET, 1, 0), 0);
    std::vector<std::string> bayer;
    for (const auto& w : simulatedBoard().writes()) {
        if (w.name.find("BayerInit") == std::string::npos) continue;
        EXPECT_EQ(w.intValue, 0u) << w.name;
        EXPECT_EQ(w.dma, 0) << w.name;
        bayer.push_back(w.name);
    }
    EXPECT_EQ(bayer, (std::vector<std::string>{process(0, "Bayer_White_BayerInit"),
                                               process(0, "Bayer_Bayer_BayerInit")}));
}

}  // namespace
}  // namespace dovrakel_complete_test
