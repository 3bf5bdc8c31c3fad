#include "tables.h"

#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::brelmont {
using namespace kit::rows;

// Two pulse-form generators and two trigger outputs per port.
const std::array<kit::ConfigKeyRow, 63> configKeys =
    kit::join(imageAndSimulatorKeys, requestedPixelFrequencyKeys, simulatorRateKeys,
              processingLookupTableKeys, triggerKeys, cameraOutputKeys, outputStatsKeys);

}  // namespace tarv::brelmont
