// What the conformance suite needs to drive the two-camera area-scan applets: the states their camera
// simulator, four-generator trigger and image selector take other values in, the simulator handlers whose
// limit updaters read the hardware at the end, and the simulator reading that follows a written register.
#pragma once

#include "applet_under_test.h"
#include "tarv/kit/fg_ids.h"

namespace conformance::two_camera {

using namespace tarv::kit::fg;

// Software trigger, active and queued (so that the busy flag is not asked).
inline constexpr StateWrite kSoftwareTrigger[] = {
    {FG_AREATRIGGERMODE, 4}, {FG_TRIGGERSTATE, 0}, {FG_TRIGGERQUEUE_MODE, 1}};
inline constexpr StateWrite kImageSelectPeriod[] = {{FG_IMG_SELECT_PERIOD, 4}};
inline constexpr StateWrite kInputDownscale[] = {{FG_TRIGGERIN_DOWNSCALE, 4}};
inline constexpr StateWrite kGenerator0Downscale[] = {{FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 4}};
inline constexpr StateWrite kGenerator1Downscale[] = {{FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 4}};
inline constexpr StateWrite kGenerator2Downscale[] = {{FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 4}};
inline constexpr StateWrite kGenerator3Downscale[] = {{FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 4}};
inline constexpr StateWrite kPixelFrequencyMode[] = {{FG_CAMERASIMULATOR_SELECT_MODE, 0}};

inline const Prerequisite kPrerequisites[] = {
    {FG_SENDSOFTWARETRIGGER, kSoftwareTrigger},
    {FG_IMG_SELECT, kImageSelectPeriod},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, kInputDownscale},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, kGenerator0Downscale},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, kGenerator1Downscale},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, kGenerator2Downscale},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, kGenerator3Downscale},
    {FG_CAMERASIMULATOR_LINE_GAP, kPixelFrequencyMode},
    {FG_CAMERASIMULATOR_FRAME_GAP, kPixelFrequencyMode},
};

// Every geometry and timing handler of the simulator ends with the rate updaters, which read the rates
// of the current mode (the height and select-mode handlers after those of the rate handler they call).
inline constexpr UpdaterReads kUpdaterReads[] = {
    {FG_CAMERASIMULATOR_WIDTH, 2},           {FG_CAMERASIMULATOR_HEIGHT, 4},
    {FG_CAMERASIMULATOR_LINERATE, 3},        {FG_CAMERASIMULATOR_FRAMERATE, 2},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 1}, {FG_CAMERASIMULATOR_SELECT_MODE, 6},
    {FG_CAMERASIMULATOR_LINE_GAP, 3},        {FG_CAMERASIMULATOR_FRAME_GAP, 3},
};

inline constexpr ReadBack kReadBacks[] = {
    {FG_CAMERASIMULATOR_FRAMERATE, "_PixelFrequency_SequenceLength_ImageWidth"},
};

}  // namespace conformance::two_camera
