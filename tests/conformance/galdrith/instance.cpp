// Galdrith under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "expectations.h"
#include "galdrith/definition.h"
#include "line_scan_hints.h"

namespace conformance {

const AppletUnderTest& appletUnderTest() {
    static const AppletUnderTest applet{&tarv::galdrith::definition(), CONFORMANCE_BUILT_FILES,
                                        1,  // flag bit 0 skips the defaults
                                        line_scan::kHints, expected::expectations()};
    return applet;
}

}  // namespace conformance
