#include "tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/configuration_keys.h"

namespace tarv::dovrakel {
using namespace kit::fg;
using namespace kit::rows;
// The simulator's width and, in frame-rate mode, its frame rate follow the select mode's handler through
// their own handlers (rows of imageAndSimulatorKeys and simulatorRateKeys). The pixel frequency is saved
// as the select mode reads it: in line-rate and frame-rate mode the simulator's full 1500 MHz.
const std::array<kit::ConfigKeyRow, 76> configKeys = kit::join(
    imageAndSimulatorKeys, pixelFrequencyReadingKeys, simulatorRateKeys, processingLookupTableKeys,
    bayerWhiteBalanceKeys, triggerKeys, generator23Keys, cameraOutputKeys, output23Keys, outputStatsKeys);

}  // namespace tarv::dovrakel
