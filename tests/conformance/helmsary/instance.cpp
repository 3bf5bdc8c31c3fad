// Helmsary under the conformance suite: its definition and what the suite needs to drive it.
#include <vector>

#include "applet_under_test.h"
#include "helmsary/definition.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/noise_filter.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/fg_ids.h"
#include "unserved_operations.h"

namespace conformance {

using namespace tarv::kit::fg;

const AppletUnderTest& appletUnderTest() {
    // The components of Helmsary's list; the shading and trigger rows answer -12 until theirs join it.
    static const std::vector<tarv::kit::Operation> unserved =
        operationsServedByNone<tarv::kit::OutputFormat, tarv::kit::RegionOfInterest, tarv::kit::StatusValues,
                               tarv::kit::CameraSimulator, tarv::kit::LookupTable, tarv::kit::NoiseFilter>(
            tarv::helmsary::definition().dispatch);
    static const AppletUnderTest applet{
        &tarv::helmsary::definition(),
        CONFORMANCE_BUILT_FILES,
        0,  // flag bit 0 is refused: every start-up runs the defaults
        {{FG_CXP_TRIGGER_PACKET_MODE, 1}, {}, {}, {}, {unserved.data(), unserved.size()}}};
    return applet;
}

}  // namespace conformance
