// Brelmont under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "brelmont/definition.h"
#include "expectations.h"
#include "tarv/kit/fg_ids.h"

namespace conformance {
namespace {

using namespace tarv::kit::fg;

// Software trigger, active and queued (so that the busy flag is not asked).
const StateWrite kSoftwareTrigger[] = {
    {FG_AREATRIGGERMODE, 4}, {FG_TRIGGERSTATE, 0}, {FG_TRIGGERQUEUE_MODE, 1}};
const StateWrite kImageSelectPeriod[] = {{FG_IMG_SELECT_PERIOD, 4}};
const StateWrite kInputDownscale[] = {{FG_TRIGGERIN_DOWNSCALE, 4}};
const StateWrite kGenerator0Downscale[] = {{FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 4}};
const StateWrite kGenerator1Downscale[] = {{FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 4}};
const StateWrite kPixelFrequencyMode[] = {{FG_CAMERASIMULATOR_SELECT_MODE, 0}};

const Prerequisite kPrerequisites[] = {
    {FG_SENDSOFTWARETRIGGER, kSoftwareTrigger},
    {FG_IMG_SELECT, kImageSelectPeriod},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, kInputDownscale},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, kGenerator0Downscale},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, kGenerator1Downscale},
    {FG_CAMERASIMULATOR_LINE_GAP, kPixelFrequencyMode},
    {FG_CAMERASIMULATOR_FRAME_GAP, kPixelFrequencyMode},
};

// Every geometry and timing handler of the simulator ends with the rate updaters, which read the rates
// of the current mode (the height and select-mode handlers after those of the rate handler they call).
const UpdaterReads kUpdaterReads[] = {
    {FG_CAMERASIMULATOR_WIDTH, 2},           {FG_CAMERASIMULATOR_HEIGHT, 4},
    {FG_CAMERASIMULATOR_LINERATE, 3},        {FG_CAMERASIMULATOR_FRAMERATE, 2},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 1}, {FG_CAMERASIMULATOR_SELECT_MODE, 6},
    {FG_CAMERASIMULATOR_LINE_GAP, 3},        {FG_CAMERASIMULATOR_FRAME_GAP, 3},
};

const ReadBack kReadBacks[] = {
    {FG_CAMERASIMULATOR_FRAMERATE, "_PixelFrequency_SequenceLength_ImageWidth"},
};

}  // namespace

const AppletUnderTest& appletUnderTest() {
    static const AppletUnderTest applet{
        &tarv::brelmont::definition(),
        CONFORMANCE_BUILT_FILES,
        1,  // flag bit 0 skips the defaults
        {{FG_CXP_TRIGGER_PACKET_MODE, 1}, kPrerequisites, kUpdaterReads, kReadBacks},
        expected::expectations()};
    return applet;
}

}  // namespace conformance
