#include "tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::dovrakel {
using namespace kit::fg;
using namespace kit::rows;
// The simulator's width and, in their modes, its line and frame rates follow the select mode's handler
// through their own handlers (rows of imageAndSimulatorKeys and simulatorRateKeys).
const std::array<kit::ConfigKeyRow, 76> configKeys = kit::join(
    imageAndSimulatorKeys, requestedPixelFrequencyKeys, simulatorRateKeys, processingLookupTableKeys,
    bayerWhiteBalanceKeys, triggerKeys, generator23Keys, cameraOutputKeys, output23Keys, outputStatsKeys);

}  // namespace tarv::dovrakel
