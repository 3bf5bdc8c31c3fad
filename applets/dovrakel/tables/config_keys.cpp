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

// The reading of the select mode's pixel frequency: in line-rate and frame-rate mode the simulator's
// full 1500 MHz.
constexpr kit::ConfigKeyRow kPixelFrequency[] = {
    simulatorKey(KEY(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), kit::ConfigForm::Double),
};
// The white-balance gains, saved from the cache and applied by their handlers.
constexpr kit::ConfigKeyRow kWhiteBalance[] = {
    cachedDouble(KEY(FG_SCALINGFACTOR_GREEN)),
    cachedDouble(KEY(FG_SCALINGFACTOR_RED)),
    cachedDouble(KEY(FG_SCALINGFACTOR_BLUE)),
};

#undef KEY

}  // namespace

// The simulator's width and, in frame-rate mode, its frame rate follow the select mode's handler through
// their own handlers (rows of imageAndSimulatorKeys and simulatorRateKeys).
const std::array<kit::ConfigKeyRow, 76> configKeys =
    kit::join(imageAndSimulatorKeys, kPixelFrequency, simulatorRateKeys, processingLookupTableKeys,
              kWhiteBalance, triggerKeys, generator23Keys, cameraOutputKeys, output23Keys, outputStatsKeys);

const kit::Table<kit::DefaultRow> configurationClosing{};

}  // namespace tarv::dovrakel
