#include "config_keys.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/configuration_keys.h"

namespace tarv::dovrakel {
using namespace kit::fg;
using namespace kit::rows;
namespace {

#define KEY(id) #id, id

// The white-balance gains, saved from the cache and applied by their handlers.
constexpr kit::ConfigKeyRow kWhiteBalance[] = {
    cachedDouble(KEY(FG_SCALINGFACTOR_GREEN)),
    cachedDouble(KEY(FG_SCALINGFACTOR_RED)),
    cachedDouble(KEY(FG_SCALINGFACTOR_BLUE)),
};

#undef KEY

}  // namespace

// The simulator's width and, in frame-rate mode, its frame rate follow the select mode's handler through
// their own handlers (rows of imageAndSimulatorKeys and simulatorRateKeys). The pixel frequency is saved
// as the select mode reads it: in line-rate and frame-rate mode the simulator's full 1500 MHz.
const std::array<kit::ConfigKeyRow, 76> configKeys =
    kit::join(imageAndSimulatorKeys, pixelFrequencyReadingKeys, simulatorRateKeys, processingLookupTableKeys,
              kWhiteBalance, triggerKeys, generator23Keys, cameraOutputKeys, output23Keys, outputStatsKeys);

const kit::Table<kit::DefaultRow> configurationClosing{};

}  // namespace tarv::dovrakel
