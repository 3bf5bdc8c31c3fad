// Elvanor under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "elvanor/config.h"
#include "tarv/kit/fg_ids.h"
#include "two_camera_hints.h"

namespace conformance {
namespace {

using namespace tarv::kit::fg;

// The camera simulator, the lookup tables with their processing, the white balance and the line-scan
// trigger have no component in the list yet.
using Op = tarv::kit::Operation;
const Op kUnserved[] = {
    Op::SimEnable,
    Op::SimWidth,
    Op::SimLineGap,
    Op::SimHeight,
    Op::SimFrameGap,
    Op::SimPattern,
    Op::SimPatternOffset,
    Op::SimRoll,
    Op::SimSelectMode,
    Op::SimPixelFrequency,
    Op::SimLineRate,
    Op::SimFrameRate,
    Op::SimTriggerMode,
    Op::SimActivePixels,
    Op::SimPassivePixels,
    Op::LutType,
    Op::LutImplementationType,
    Op::LutInBits,
    Op::LutOutBits,
    Op::LutValue,
    Op::LutCustomFile,
    Op::LutSaveFile,
    Op::ProcessingOffset,
    Op::ProcessingGain,
    Op::ProcessingGamma,
    Op::ProcessingInvert,
    Op::WhiteBalanceGain,
    Op::LineTriggerMode,
    Op::ExsyncOn,
    Op::LineTriggerInSource,
    Op::LineTriggerInPolarity,
    Op::LineTriggerDebounce,
    Op::LineDownscale,
    Op::LineDownscaleInit,
    Op::ShaftEncoderOn,
    Op::ShaftEncoderMode,
    Op::ShaftEncoderInSource,
    Op::ShaftEncoderLeading,
    Op::ShaftEncoderCompensationEnable,
    Op::ShaftEncoderCompensationCount,
    Op::LinePeriod,
    Op::LineExposure,
    Op::ExsyncPolarity,
    Op::LineTriggerDelay,
    Op::ImageTriggerMode,
    Op::ImageTriggerOn,
    Op::FlashOn,
    Op::ImageTriggerIsBusy,
    Op::ImageTriggerInSource,
    Op::ImageTriggerInPolarity,
    Op::ImageTriggerGateDelay,
    Op::ImageTriggerDebounce,
    Op::FlashPolarity,
    Op::StrobePulseDelay,
    Op::SendSoftwareTrigger,
    Op::SetSoftwareTrigger,
    Op::DigitalOutputs,
    Op::DigitalInputs,
    Op::ImageTriggerAsyncHeight,
};

// The image selector's phase takes another value only below a longer period.
const Prerequisite kPrerequisites[] = {
    {FG_IMG_SELECT, two_camera::kImageSelectPeriod},
};

}  // namespace

const AppletUnderTest& appletUnderTest() {
    static const AppletUnderTest applet{&tarv::elvanor::definition(),
                                        CONFORMANCE_BUILT_FILES,
                                        1,  // flag bit 0 skips the defaults
                                        {{FG_CXP_TRIGGER_PACKET_MODE, 1}, kPrerequisites, {}, {}, kUnserved}};
    return applet;
}

}  // namespace conformance
