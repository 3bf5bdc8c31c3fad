#include "tables.h"

#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/configuration_keys.h"

namespace tarv::cindara {
using namespace kit::rows;

const std::array<kit::ConfigKeyRow, 81> configKeys =
    kit::join(imageAndSimulatorKeys, requestedPixelFrequencyKeys, simulatorRateKeys, noiseFilterKeys,
              processingLookupTableKeys, shadingKeys, triggerKeys, generator23Keys, cameraOutputKeys,
              output23Keys, outputStatsKeys);

}  // namespace tarv::cindara
