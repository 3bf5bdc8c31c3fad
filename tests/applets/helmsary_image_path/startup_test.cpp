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
using tarv::test_support::Write;

// The design parameters the image path's post-tree steps write, in their order (the trigger brought to
// rest after them is the trigger tests' part). The simulator's start values, its pixel-frequency maximum
// and the in-use frame rate change no register.
const std::vector<Write> kPostTreeWrites = {};

// The first register the defaults write (FG_CXP_TRIGGER_PACKET_MODE; the pixel format is only kept).
const std::string kFirstDefaultWrite = "Device1_Process0_Camera_Camera_TxTriggerPacketMode";

// Catches post-tree steps that write outside their order or after the defaults began, and simulator
// start values that the defaults do not find (the frame-rate mode applies the in-use rate of 10 Hz, and
// the pixel-frequency maximum stays just under 2000 MHz).
TEST(StartUpTest, PostTreeStepsBeforeTheDefaults) {
    simulatedBoard().reset();
    auto applet =
        tarv::host::Applet::start(tarv::test_support::appletLibrary(TARV_APPLET_PATH), nullptr, 0, nullptr);
    ASSERT_NE(applet, nullptr);
    bool defaultsBegan = false;
    const std::vector<Write> postTree = tarv::test_support::single_camera_image_path::postTreeImagePathWrites(
        kFirstDefaultWrite, defaultsBegan);
    EXPECT_TRUE(defaultsBegan);
    EXPECT_EQ(postTree, kPostTreeWrites);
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
