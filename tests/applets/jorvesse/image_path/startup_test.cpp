// Jorvesse's configuration of the single-camera set, and its post-tree start-up before the defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "jorvesse/definition.h"
#include "tarv/host/applet.h"
#include "tarv/kit/components/camera_simulator_math.h"
#include "tarv/kit/single_camera_area/tables.h"
#include "tarv/test_support/parameter_nodes.h"
#include "tarv/test_support/single_camera_image_path.h"

namespace jorvesse_image_path_test {
namespace {

namespace area = tarv::kit::single_camera_area;
using namespace tarv::test_support::single_camera_image_path;

// Catches a Jorvesse with its own copy of the defaults instead of the set's Mono8 table, a simulator other
// than the kit's preset of 20 pixels per clock, or a region of Helmsary's shape or form (25-pixel grid).
TEST(JorvesseConfiguration, SharedTablesAndPresets) {
    const tarv::kit::AppletDefinition& d = tarv::jorvesse::definition();
    EXPECT_EQ(d.defaults.begin(), area::mono8DefaultRows.data());
    EXPECT_EQ(d.defaults.size(), 67u);
    const area::Applet& a = tarv::jorvesse::constants();
    const tarv::kit::CameraSimulatorConfig& preset = tarv::kit::kTwentyPixelsPerClockSimulator;
    EXPECT_EQ(a.simulator.pixelsPerClock, preset.pixelsPerClock);
    EXPECT_EQ(a.simulator.rateLimit, preset.rateLimit);
    EXPECT_EQ(a.simulator.reportedPixelFrequency, preset.reportedPixelFrequency);
    EXPECT_EQ(a.region.widthMin, 64u);
    EXPECT_EQ(a.region.step, 32u);
    EXPECT_EQ(a.region.shadingXUnit, 16u);
    EXPECT_EQ(a.regionXExtent, 16384u);
    EXPECT_EQ(a.dramX.grid, 0u);
    EXPECT_FALSE(a.dramX.offsetRewritesLength);
    EXPECT_EQ(a.output, area::OutputSelect::Kept);
    EXPECT_EQ(a.pixelDepth, 8);
}

// Catches post-tree steps of the image path that write registers (the simulator's start values, its
// pixel-frequency maximum and the in-use frame rate change none), simulator start values that the defaults
// do not find, and region maxima the defaults leave behind: 16384 - 1024 and 65535 - 1024.
TEST(StartUpTest, PostTreeStepsBeforeTheDefaults) {
    auto applet = startWithQuietPostTree();
    ASSERT_NE(applet, nullptr);
    ParameterNode* root = applet->parameterInfo(0);
    ASSERT_NE(tarv::test_support::findNode(root, FG_XOFFSET), nullptr);
    EXPECT_EQ(tarv::test_support::findNode(root, FG_XOFFSET)->value.int32Value.max, 15360);
    EXPECT_EQ(tarv::test_support::findNode(root, FG_YOFFSET)->value.int32Value.max, 64511);
    EXPECT_EQ(tarv::test_support::findNode(root, FG_CAMERASIMULATOR_PIXEL_FREQUENCY)->value.doubleValue.max,
              2500.0);
    applet.reset();
    simulatedBoard().reset();
}

}  // namespace
}  // namespace jorvesse_image_path_test
