#include "config_keys.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/configuration_keys.h"

namespace tarv::cindara {
using namespace kit::fg;
using namespace kit::rows;
namespace {

using kit::ConfigForm;
using kit::ConfigKeyRow;
using kit::ConfigLoad;
using kit::ConfigSave;

// A shading value the closing FG_SHADING_APPLY_SETTINGS computes the coefficients from: stored by the
// first pass only, and kept whatever that call answers.
constexpr ConfigKeyRow shadingKey(const char* key, int32_t id, ConfigForm form) {
    return configKey(key, id, form, ConfigSave::Cached, ConfigLoad::Stored);
}

#define KEY(id) #id, id
using F = ConfigForm;

constexpr ConfigKeyRow kNoiseFilter[] = {cachedInt(KEY(FG_NOISEFILTER))};
constexpr ConfigKeyRow kShading[] = {
    cachedInt(KEY(FG_SHADING_ENABLE)),
    // Applied through its handler, so that the register holds what a read reports.
    cachedInt(KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE)),
    shadingKey(KEY(FG_SHADING_BLACK_FILENAME), F::Text),
    shadingKey(KEY(FG_SHADING_GRAY_FILENAME), F::Text),
    shadingKey(KEY(FG_SHADING_GAIN_CORRECTION_MODE), F::Int32),
    shadingKey(KEY(FG_SHADING_GAIN_NORMALIZATION_VALUE), F::Double),
    shadingKey(KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), F::Int32),
};

#undef KEY

}  // namespace

const std::array<ConfigKeyRow, 81> configKeys =
    kit::join(imageAndSimulatorKeys, requestedPixelFrequencyKeys, simulatorRateKeys, kNoiseFilter,
              processingLookupTableKeys, kShading, triggerKeys, generator23Keys, cameraOutputKeys,
              output23Keys, outputStatsKeys);

// After each port section: the coefficients are computed and uploaded from the loaded shading values.
const kit::DefaultRow configurationClosing[] = {
    kit::intDefault(FG_SHADING_APPLY_SETTINGS, 1),
};

}  // namespace tarv::cindara
