// Helmsary under the conformance suite: its definition and what the suite needs to drive it.
#include <vector>

#include "applet_under_test.h"
#include "helmsary/definition.h"
#include "tarv/kit/components/area_trigger.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/noise_filter.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/fg_ids.h"
#include "two_camera_hints.h"
#include "unserved_operations.h"

namespace conformance {

using namespace tarv::kit::fg;

const AppletUnderTest& appletUnderTest() {
    // The components of Helmsary's list; the region of interest, camera simulator and shading rows answer
    // -12 until theirs join it.
    static const std::vector<tarv::kit::Operation> unserved =
        operationsServedByNone<tarv::kit::OutputFormat, tarv::kit::StatusValues, tarv::kit::AreaTrigger,
                               tarv::kit::LookupTable, tarv::kit::NoiseFilter>(
            tarv::helmsary::definition().dispatch);
    // The trigger's states as the two-camera applets' (one port, the same four generators).
    static const Prerequisite prerequisites[] = {
        {FG_SENDSOFTWARETRIGGER, two_camera::kSoftwareTrigger},
        {FG_TRIGGERIN_DOWNSCALE_PHASE, two_camera::kInputDownscale},
        {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, two_camera::kGenerator0Downscale},
        {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, two_camera::kGenerator1Downscale},
        {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, two_camera::kGenerator2Downscale},
        {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, two_camera::kGenerator3Downscale},
    };
    static const AppletUnderTest applet{
        &tarv::helmsary::definition(),
        CONFORMANCE_BUILT_FILES,
        0,  // flag bit 0 is refused: every start-up runs the defaults
        {{FG_CXP_TRIGGER_PACKET_MODE, 1}, prerequisites, {}, {}, {unserved.data(), unserved.size()}}};
    return applet;
}

}  // namespace conformance
