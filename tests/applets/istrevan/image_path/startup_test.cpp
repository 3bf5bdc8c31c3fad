// Istrevan's configuration of the single-camera set, and its post-tree start-up before the defaults.
#include <gtest/gtest.h>

#include "istrevan/definition.h"
#include "tarv/host/applet.h"
#include "tarv/kit/components/camera_simulator_math.h"
#include "tarv/kit/single_camera_area/tables.h"
#include "tarv/test_support/parameter_nodes.h"
#include "tarv/test_support/single_camera_image_path.h"

namespace istrevan_image_path_test {
namespace {

namespace area = tarv::kit::single_camera_area;
using namespace tarv::test_support::single_camera_image_path;

// Catches an Istrevan with its own copy of the defaults instead of the set's Mono8 table, a simulator other
// than the kit's preset of 12 pixels per clock, or a region of Helmsary's form (25-pixel grid, the x offset
// rewriting the lengths).
TEST(IstrevanConfiguration, SharedTablesAndPresets) {
    const tarv::kit::AppletDefinition& d = tarv::istrevan::definition();
    EXPECT_EQ(d.defaults.begin(), area::mono8DefaultRows.data());
    const area::Applet& a = tarv::istrevan::constants();
    const tarv::kit::CameraSimulatorConfig& preset = tarv::kit::twelvePixelsPerClockSimulator();
    EXPECT_EQ(a.simulator.pixelsPerClock, preset.pixelsPerClock);
    EXPECT_EQ(a.simulator.rateLimit, preset.rateLimit);
    EXPECT_EQ(a.simulator.reportedPixelFrequency, preset.reportedPixelFrequency);
    EXPECT_EQ(a.regionXExtent, 16384u);
    EXPECT_EQ(a.dramX.grid, 0u);
    EXPECT_FALSE(a.dramX.offsetRewritesLength);
    EXPECT_EQ(a.pixelDepth, 12);
}

// Catches post-tree steps of the image path that write registers before the defaults (which begin with
// the pixel format's selector), and the pixel-frequency maximum not 1500 MHz.
TEST(StartUpTest, PostTreeStepsBeforeTheDefaults) {
    auto applet = startWithQuietPostTree("Device1_Process0_12BitSelector_PixelFormat_SelectSource");
    ASSERT_NE(applet, nullptr);
    const ParameterNode* node =
        tarv::test_support::findNode(applet->parameterInfo(0), FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->value.doubleValue.max, 1500.0);
    applet.reset();
    simulatedBoard().reset();
}

}  // namespace
}  // namespace istrevan_image_path_test
