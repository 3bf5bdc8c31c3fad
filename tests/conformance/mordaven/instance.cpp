// Mordaven under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "expectations.h"
#include "mordaven/definition.h"
#include "tarv/kit/fg_ids.h"
#include "two_camera_hints.h"

namespace conformance {

namespace {

// The buffers' parallelism and the output paths' trash enables are reached by name: a failed read or write
// of them is reported as -2031.
constexpr OwnFailureCode kOwnFailureCodes[] = {{"_ParallelismAtBuffer", -2031},
                                               {"_VirtualTrash_EnableTrash_Value", -2031}};

}  // namespace

// The one camera takes the area-scan applets' hints: its simulator, four-generator trigger and image
// selector are the same components.
const AppletUnderTest& appletUnderTest() {
    using namespace two_camera;
    static const AppletUnderTest applet{
        &tarv::mordaven::definition(),
        CONFORMANCE_BUILT_FILES,
        0,  // flag bit 0 is refused: every start-up runs the defaults
        {{FG_TRIGGERIN_POLARITY, 1}, kPrerequisites, kUpdaterReads, kReadBacks, {}, {}, kOwnFailureCodes},
        expected::expectations()};
    return applet;
}

}  // namespace conformance
