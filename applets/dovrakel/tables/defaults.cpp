#include "tables.h"

#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/bayer_colour.h"

namespace tarv::dovrakel {

// BayerGR8 first (the pixel format sets the Bayer phase of both colour stages: it comes before the region
// offsets), and FG_COL24. Port 0's rows, then the same rows for port 1. The clears, the software trigger,
// the simulator geometry and timing, the lookup-table contents and files and the processing values keep
// their start values.
const std::array<kit::DefaultRow, 63> defaultRows =
    kit::join(kit::multi_camera_area::imageDefaults(785, 2), kit::rows::bayerColourDefaults,
              kit::rows::triggerDefaults, kit::rows::generator23Defaults, kit::rows::cameraOutputDefaults,
              kit::rows::output23Defaults, kit::rows::outputStatsDefaults);

}  // namespace tarv::dovrakel
