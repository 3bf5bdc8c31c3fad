// Elvanor under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "elvanor/config.h"
#include "tarv/kit/fg_ids.h"
#include "two_camera_hints.h"

namespace conformance {
namespace {

using namespace tarv::kit::fg;

// The image selector's phase takes another value only below a longer period; the camera simulator's gaps
// take other values in pixel-frequency mode only.
const Prerequisite kPrerequisites[] = {
    {FG_IMG_SELECT, two_camera::kImageSelectPeriod},
    {FG_CAMERASIMULATOR_LINE_GAP, two_camera::kPixelFrequencyMode},
    {FG_CAMERASIMULATOR_FRAME_GAP, two_camera::kPixelFrequencyMode},
};

// The simulator's limit updaters read the rates of the mode the port starts in, line-rate mode (the
// gaps: pixel-frequency mode): a sequence-length read per rate that line-rate mode derives from it.
constexpr UpdaterReads kUpdaterReads[] = {
    {FG_CAMERASIMULATOR_WIDTH, 3},           {FG_CAMERASIMULATOR_HEIGHT, 2},
    {FG_CAMERASIMULATOR_LINERATE, 4},        {FG_CAMERASIMULATOR_FRAMERATE, 3},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 2}, {FG_CAMERASIMULATOR_SELECT_MODE, 6},
    {FG_CAMERASIMULATOR_LINE_GAP, 3},        {FG_CAMERASIMULATOR_FRAME_GAP, 3},
};

// In line-rate mode both rates are read from the sequence length their handlers write.
constexpr ReadBack kReadBacks[] = {
    {FG_CAMERASIMULATOR_LINERATE, "_PixelFrequency_SequenceLength_ImageWidth"},
    {FG_CAMERASIMULATOR_FRAMERATE, "_PixelFrequency_SequenceLength_ImageWidth"},
};

}  // namespace

const AppletUnderTest& appletUnderTest() {
    static const AppletUnderTest applet{
        &tarv::elvanor::definition(),
        CONFORMANCE_BUILT_FILES,
        1,  // flag bit 0 skips the defaults
        {{FG_CXP_TRIGGER_PACKET_MODE, 1}, kPrerequisites, kUpdaterReads, kReadBacks}};
    return applet;
}

}  // namespace conformance
