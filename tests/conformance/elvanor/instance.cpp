// Elvanor under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "elvanor/config.h"
#include "tarv/kit/fg_ids.h"
#include "two_camera_hints.h"

namespace conformance {
namespace {

using namespace tarv::kit::fg;

// The camera simulator, the lookup tables with their processing and the white balance have no component in
// the list yet.
using Op = tarv::kit::Operation;
// clang-format off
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
};
// clang-format on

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
