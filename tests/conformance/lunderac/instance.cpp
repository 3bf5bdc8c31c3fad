// Lunderac under the conformance suite: its definition and what the suite needs to drive it.
#include "applet_under_test.h"
#include "lunderac/definition.h"
#include "tarv/kit/components/area_trigger.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/fg_ids.h"
#include "two_camera_hints.h"
#include "unserved_operations.h"

namespace conformance {

// The one camera takes the area-scan applets' hints: its simulator, four-generator trigger and image
// selector are the same components. The rest of the colour image path (pixel format and Bayer phase,
// region, output format, white balance) joins the component list later; until then its rows answer -12.
const AppletUnderTest& appletUnderTest() {
    using namespace two_camera;
    static const std::vector<tarv::kit::Operation> unserved =
        operationsServedByNone<tarv::kit::StatusValues, tarv::kit::CameraSimulator, tarv::kit::LookupTable,
                               tarv::kit::AreaTrigger>(tarv::lunderac::definition().dispatch);
    static const AppletUnderTest applet{&tarv::lunderac::definition(),
                                        CONFORMANCE_BUILT_FILES,
                                        0,  // flag bit 0 is refused: every start-up runs the defaults
                                        {{FG_TRIGGERIN_POLARITY, 1},
                                         kPrerequisites,
                                         kUpdaterReads,
                                         kReadBacks,
                                         {unserved.data(), unserved.size()}}};
    return applet;
}

}  // namespace conformance
