// Istrevan under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "expectations.h"
#include "istrevan/definition.h"
#include "tarv/kit/fg_ids.h"
#include "two_camera_hints.h"

namespace conformance {

// The one camera takes the area-scan applets' hints: its simulator, four-generator trigger and image
// selector are the same components.
const AppletUnderTest& appletUnderTest() {
    using namespace two_camera;
    static const AppletUnderTest applet{
        &tarv::istrevan::definition(),
        CONFORMANCE_BUILT_FILES,
        0,  // flag bit 0 is refused: every start-up runs the defaults
        {{FG_CXP_TRIGGER_PACKET_MODE, 1}, kPrerequisites, kUpdaterReads, kReadBacks},
        expected::expectations()};
    return applet;
}

}  // namespace conformance
