// Cindara under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "cindara/definition.h"
#include "expectations.h"
#include "tarv/kit/fg_ids.h"
#include "two_camera_hints.h"

namespace conformance {

const AppletUnderTest& appletUnderTest() {
    using namespace two_camera;
    static const AppletUnderTest applet{
        &tarv::cindara::definition(),
        CONFORMANCE_BUILT_FILES,
        1,  // flag bit 0 skips the defaults
        {{FG_CXP_TRIGGER_PACKET_MODE, 1}, kPrerequisites, kUpdaterReads, kReadBacks},
        expected::expectations()};
    return applet;
}

}  // namespace conformance
