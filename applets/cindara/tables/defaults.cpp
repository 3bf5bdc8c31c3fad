#include "tables.h"

#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/joined.h"

namespace tarv::cindara {

// Mono8 and FG_GRAY first. Port 0's rows, then the same rows for port 1. The clears, the software
// trigger, the simulator geometry and timing, the lookup-table contents and files, the processing values
// and the other shading values keep their start values.
const std::array<kit::DefaultRow, 63> defaultRows =
    kit::join(kit::multi_camera_area::imageDefaults(257, 3), kit::rows::shadingImagePathDefaults,
              kit::rows::triggerDefaults, kit::rows::generator23Defaults, kit::rows::cameraOutputDefaults,
              kit::rows::output23Defaults, kit::rows::outputStatsDefaults);

}  // namespace tarv::cindara
