// What the conformance suite needs to drive the two-camera line-scan applets: the states their image
// selector and camera simulator take other values in, the simulator handlers whose limit updaters read the
// hardware at the end, and the simulator readings that follow a written register.
#pragma once

#include "applet_under_test.h"
#include "tarv/kit/fg_ids.h"
#include "two_camera_hints.h"

namespace conformance::line_scan {

using namespace tarv::kit::fg;

// The image selector's phase takes another value only below a longer period; the camera simulator's gaps
// take other values in pixel-frequency mode only.
inline const Prerequisite kPrerequisites[] = {
    {FG_IMG_SELECT, two_camera::kImageSelectPeriod},
    {FG_CAMERASIMULATOR_LINE_GAP, two_camera::kPixelFrequencyMode},
    {FG_CAMERASIMULATOR_FRAME_GAP, two_camera::kPixelFrequencyMode},
};

// The simulator's limit updaters read the rates of the mode the port starts in, line-rate mode (the
// gaps: pixel-frequency mode): a sequence-length read per rate that line-rate mode derives from it.
inline constexpr UpdaterReads kUpdaterReads[] = {
    {FG_CAMERASIMULATOR_WIDTH, 3},           {FG_CAMERASIMULATOR_HEIGHT, 2},
    {FG_CAMERASIMULATOR_LINERATE, 4},        {FG_CAMERASIMULATOR_FRAMERATE, 3},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 2}, {FG_CAMERASIMULATOR_SELECT_MODE, 6},
    {FG_CAMERASIMULATOR_LINE_GAP, 3},        {FG_CAMERASIMULATOR_FRAME_GAP, 3},
};

// In line-rate mode both rates are read from the sequence length their handlers write.
inline constexpr ReadBack kReadBacks[] = {
    {FG_CAMERASIMULATOR_LINERATE, "_PixelFrequency_SequenceLength_ImageWidth"},
    {FG_CAMERASIMULATOR_FRAMERATE, "_PixelFrequency_SequenceLength_ImageWidth"},
};

// Every hint of a line-scan applet, with the trigger packet mode as the probe parameter.
inline const ExerciseHints kHints{{FG_CXP_TRIGGER_PACKET_MODE, 1}, kPrerequisites, kUpdaterReads, kReadBacks};

}  // namespace conformance::line_scan
