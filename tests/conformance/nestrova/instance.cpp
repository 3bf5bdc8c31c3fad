// Nestrova under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "expectations.h"
#include "line_scan_hints.h"
#include "nestrova/definition.h"

namespace conformance {

// The one camera takes the line-scan applets' hints: its image selector and camera simulator are Elvanor's.
const AppletUnderTest& appletUnderTest() {
    static const AppletUnderTest applet{&tarv::nestrova::definition(), CONFORMANCE_BUILT_FILES,
                                        0,  // flag bit 0 is refused: every start-up runs the defaults
                                        line_scan::kHints, expected::expectations()};
    return applet;
}

}  // namespace conformance
