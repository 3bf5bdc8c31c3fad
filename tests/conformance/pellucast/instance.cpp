// Pellucast under the conformance suite: its definition and what the suite needs to drive it.
#include <array>
#include <cstddef>
#include <cstdint>

#include "applet_under_test.h"
#include "pellucast/definition.h"
#include "pellucast/tables/tables.h"

namespace conformance {

// Every settable parameter still waits for its set handler: the cached ones answer their start values and
// refuse a set, so there is no probe yet.
const AppletUnderTest& appletUnderTest() {
    static const auto pending = [] {
        std::array<std::int32_t, tarv::pellucast::kCacheRowCount> ids{};
        for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = tarv::pellucast::cacheStartValues[i].id;
        return ids;
    }();
    ExerciseHints hints{};
    hints.pendingSetters = pending;
    static const AppletUnderTest applet{&tarv::pellucast::definition(), CONFORMANCE_BUILT_FILES,
                                        0,  // flag bit 0 is refused: every start-up runs the defaults
                                        hints};
    return applet;
}

}  // namespace conformance
