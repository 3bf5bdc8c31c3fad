// Dovrakel under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "dovrakel/config.h"
#include "tarv/kit/fg_ids.h"

namespace conformance {
namespace {

using namespace tarv::kit::fg;

const StateWrite kImageSelectPeriod[] = {{FG_IMG_SELECT_PERIOD, 4}};

const Prerequisite kPrerequisites[] = {
    {FG_IMG_SELECT, kImageSelectPeriod},
};

// The camera simulator, the trigger system, the lookup tables with their processing and the white
// balance have no component in the list yet.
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
    Op::AreaTriggerMode,
    Op::TriggerState,
    Op::TriggerRate,
    Op::ExceededPeriodLimits,
    Op::ClearExceededPeriodLimits,
    Op::TriggerInDebounce,
    Op::DigitalInputs,
    Op::CameraTriggerInput,
    Op::CameraGpiInputs,
    Op::TriggerInSource,
    Op::TriggerInPolarity,
    Op::TriggerInDownscale,
    Op::TriggerInDownscalePhase,
    Op::TriggerInBypassSource,
    Op::SendSoftwareTrigger,
    Op::SoftwareTriggerBusy,
    Op::SoftwareTriggerQueueFillLevel,
    Op::TriggerInPulseCount,
    Op::ClearTriggerInPulseCount,
    Op::TriggerInFrequency,
    Op::TriggerInMinFrequency,
    Op::TriggerInMaxFrequency,
    Op::ClearTriggerInMinMaxFrequency,
    Op::TriggerMultiplyPulses,
    Op::TriggerQueueMode,
    Op::TriggerQueueFillLevel,
    Op::PulseFormGenDownscale,
    Op::PulseFormGenDownscalePhase,
    Op::PulseFormGenDelay,
    Op::PulseFormGenWidth,
    Op::CameraTriggerOutSource,
    Op::CameraGpoSource,
    Op::TriggerOutSource,
    Op::TriggerOutStatsSource,
    Op::TriggerOutPulseCount,
    Op::ClearTriggerOutPulseCount,
    Op::MissingFrameResponse,
    Op::ClearMissingFrameResponse,
};

}  // namespace

const AppletUnderTest& appletUnderTest() {
    static const AppletUnderTest applet{&tarv::dovrakel::definition(),
                                        CONFORMANCE_BUILT_FILES,
                                        1,  // flag bit 0 skips the defaults
                                        {{FG_CXP_TRIGGER_PACKET_MODE, 1}, kPrerequisites, {}, {}, kUnserved}};
    return applet;
}

}  // namespace conformance
