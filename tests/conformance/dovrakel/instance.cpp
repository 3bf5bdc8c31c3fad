// Dovrakel under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "dovrakel/config.h"
#include "tarv/kit/fg_ids.h"
#include "two_camera_hints.h"

namespace conformance {
namespace {

using namespace tarv::kit::fg;

// The lookup tables with their processing and the white balance have no component in the list yet.
using Op = tarv::kit::Operation;
const Op kUnserved[] = {
    Op::LutType,        Op::LutImplementationType, Op::LutInBits,        Op::LutOutBits,
    Op::LutValue,       Op::LutCustomFile,         Op::LutSaveFile,      Op::ProcessingOffset,
    Op::ProcessingGain, Op::ProcessingGamma,       Op::ProcessingInvert, Op::WhiteBalanceGain,
};

}  // namespace

const AppletUnderTest& appletUnderTest() {
    static const AppletUnderTest applet{&tarv::dovrakel::definition(),
                                        CONFORMANCE_BUILT_FILES,
                                        1,  // flag bit 0 skips the defaults
                                        {{FG_CXP_TRIGGER_PACKET_MODE, 1},
                                         two_camera::kPrerequisites,
                                         two_camera::kUpdaterReads,
                                         two_camera::kReadBacks,
                                         kUnserved}};
    return applet;
}

}  // namespace conformance
