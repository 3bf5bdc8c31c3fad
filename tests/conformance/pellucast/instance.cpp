// Pellucast under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "expectations.h"
#include "pellucast/definition.h"
#include "tarv/kit/fg_ids.h"

namespace conformance {

// Every settable parameter takes its values in any state; the image height, one register, is the probe.
const AppletUnderTest& appletUnderTest() {
    ExerciseHints hints{};
    hints.probe = {tarv::kit::fg::FG_HEIGHT, 512};
    static const AppletUnderTest applet{&tarv::pellucast::definition(), CONFORMANCE_BUILT_FILES,
                                        0,  // flag bit 0 is refused: every start-up runs the defaults
                                        hints, expected::expectations()};
    return applet;
}

}  // namespace conformance
