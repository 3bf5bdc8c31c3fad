// The post-tree start-up of Helmsary: each step of its component list in order, before the defaults.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tarv/host/applet.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/single_camera_image_path.h"

namespace helmsary_image_path_test {
namespace {

using namespace tarv::kit::fg;
using tarv::test_support::simulatedBoard;

// Catches post-tree steps that write outside their order or after the defaults began, and simulator
// start values that the defaults do not find (the frame-rate mode applies the in-use rate of 10 Hz, and
// the pixel-frequency maximum stays just under 2000 MHz).
TEST(StartUpTest, PostTreeStepsBeforeTheDefaults) {
    auto applet = tarv::test_support::single_camera_image_path::startWithQuietPostTree();
    ASSERT_NE(applet, nullptr);
    double frameRate = 0, pixelFrequency = 0;
    EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_FRAMERATE, &frameRate, 0), 0);
    EXPECT_EQ(frameRate, 10.000025600065536);
    EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, &pixelFrequency, 0), 0);
    EXPECT_EQ(pixelFrequency, 1999.9999999999998);
    applet.reset();
    simulatedBoard().reset();
}

}  // namespace
}  // namespace helmsary_image_path_test
