// Dovrakel under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "dovrakel/definition.h"
#include "expectations.h"
#include "tarv/kit/fg_ids.h"
#include "two_camera_hints.h"

namespace conformance {

const AppletUnderTest& appletUnderTest() {
    static const AppletUnderTest applet{&tarv::dovrakel::definition(),
                                        CONFORMANCE_BUILT_FILES,
                                        1,  // flag bit 0 skips the defaults
                                        {{tarv::kit::fg::FG_CXP_TRIGGER_PACKET_MODE, 1},
                                         two_camera::kPrerequisites,
                                         two_camera::kUpdaterReads,
                                         two_camera::kReadBacks},
                                        expected::expectations()};
    return applet;
}

}  // namespace conformance
