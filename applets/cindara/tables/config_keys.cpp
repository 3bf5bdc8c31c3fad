/*
 * Joins the kit's configuration-key groups into the 81 keys of one port section; the order in
 * which the groups are passed is the order of the keys in a written section.
 */
#include "tables.h"

#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/noise_filter.h"
#include "tarv/kit/rows/shading.h"

namespace tarv::cindara {
using namespace kit::rows;

// A group added, dropped or moved here changes the section's key order and the array's length.
const std::array<kit::ConfigKeyRow, 81> configKeys =
    kit::join(imageAndSimulatorKeys, requestedPixelFrequencyKeys, simulatorRateKeys, noiseFilterKeys,
              processingLookupTableKeys, shadingKeys, triggerKeys, generator23Keys, cameraOutputKeys,
              output23Keys, outputStatsKeys);

}  // namespace tarv::cindara
