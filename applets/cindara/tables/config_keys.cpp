#include "config_keys.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"

namespace tarv::cindara {
using namespace kit::fg;
using namespace kit::rows;
namespace {

using kit::ConfigForm;
using kit::ConfigKeyRow;
using kit::ConfigLoad;
using kit::ConfigSave;

constexpr int32_t kPixelFrequencyMode = 0;
constexpr int32_t kFrameRateMode = 2;

// A shading value the closing FG_SHADING_APPLY_SETTINGS computes the coefficients from: stored by the
// first pass only, and kept whatever that call answers.
constexpr ConfigKeyRow shadingKey(const char* key, int32_t id, ConfigForm form) {
    return configKey(key, id, form, ConfigSave::Cached, ConfigLoad::Stored);
}

}  // namespace

#define KEY(id) #id, id
using F = ConfigForm;

const ConfigKeyRow configKeys[] = {
    cachedInt(KEY(FG_PIXELFORMAT)),
    cachedInt(KEY(FG_CXP_TRIGGER_PACKET_MODE)),
    cachedInt(KEY(FG_TIMEOUT)),
    cachedInt(KEY(FG_WIDTH)),
    cachedInt(KEY(FG_HEIGHT)),
    cachedInt(KEY(FG_XOFFSET)),
    cachedInt(KEY(FG_YOFFSET)),
    cachedInt(KEY(FG_FORMAT)),
    cachedInt(KEY(FG_BITALIGNMENT)),
    cachedInt(KEY(FG_CAMERASIMULATOR_ENABLE)),
    // The width in use goes back through its own handler once the select mode has applied the geometry.
    configKey(KEY(FG_CAMERASIMULATOR_WIDTH), F::Int32, ConfigSave::Getter, ConfigLoad::StoredThenHandler,
              FG_CAMERASIMULATOR_SELECT_MODE),
    simulatorKey(KEY(FG_CAMERASIMULATOR_LINE_GAP), F::Int32),
    simulatorKey(KEY(FG_CAMERASIMULATOR_HEIGHT), F::Int32),
    simulatorKey(KEY(FG_CAMERASIMULATOR_FRAME_GAP), F::Int32),
    cachedInt(KEY(FG_CAMERASIMULATOR_PATTERN)),
    cachedInt(KEY(FG_CAMERASIMULATOR_PATTERN_OFFSET)),
    cachedInt(KEY(FG_CAMERASIMULATOR_ROLL)),
    cachedInt(KEY(FG_CAMERASIMULATOR_SELECT_MODE)),
    // Outside pixel-frequency mode the reading is a placeholder: the requested frequency is saved.
    configKey(KEY(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), F::Double, ConfigSave::GetterWhile, ConfigLoad::Stored,
              FG_CAMERASIMULATOR_SELECT_MODE, FG_CAMERASIMULATOR_SELECT_MODE, kPixelFrequencyMode),
    simulatorKey(KEY(FG_CAMERASIMULATOR_LINERATE), F::Double),
    // In frame-rate mode the select mode applies the frame rate in use; the file's follows it.
    configKey(KEY(FG_CAMERASIMULATOR_FRAMERATE), F::Double, ConfigSave::Getter, ConfigLoad::StoredThenHandler,
              FG_CAMERASIMULATOR_SELECT_MODE, FG_CAMERASIMULATOR_SELECT_MODE, kFrameRateMode),
    cachedInt(KEY(FG_CAMERASIMULATOR_TRIGGER_MODE)),
    configKey(KEY(FG_CAMERASIMULATOR_ACTIVE), F::Int32, ConfigSave::Getter, ConfigLoad::Skip),
    configKey(KEY(FG_CAMERASIMULATOR_PASSIVE), F::Int32, ConfigSave::Getter, ConfigLoad::Skip),
    cachedInt(KEY(FG_IMG_SELECT_PERIOD)),
    cachedInt(KEY(FG_IMG_SELECT)),
    cachedInt(KEY(FG_NOISEFILTER)),
    cachedInt(KEY(FG_LUT_TYPE)),
    lookupTableKey(KEY(FG_LUT_CUSTOM_FILE), F::Text),
    lookupTableKey(KEY(FG_PROCESSING_OFFSET), F::Double),
    lookupTableKey(KEY(FG_PROCESSING_GAIN), F::Double),
    lookupTableKey(KEY(FG_PROCESSING_GAMMA), F::Double),
    lookupTableKey(KEY(FG_PROCESSING_INVERT), F::Int32),
    cachedInt(KEY(FG_SHADING_ENABLE)),
    // Applied through its handler, so that the register holds what a read reports.
    cachedInt(KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE)),
    shadingKey(KEY(FG_SHADING_BLACK_FILENAME), F::Text),
    shadingKey(KEY(FG_SHADING_GRAY_FILENAME), F::Text),
    shadingKey(KEY(FG_SHADING_GAIN_CORRECTION_MODE), F::Int32),
    shadingKey(KEY(FG_SHADING_GAIN_NORMALIZATION_VALUE), F::Double),
    shadingKey(KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), F::Int32),
    // The trigger transitions run from the old mode and state: these two are not stored first.
    configKey(KEY(FG_AREATRIGGERMODE), F::Int32, ConfigSave::Cached, ConfigLoad::HandlerOnly),
    configKey(KEY(FG_TRIGGERSTATE), F::Int32, ConfigSave::Cached, ConfigLoad::HandlerOnly),
    liveDouble(KEY(FG_TRIGGER_FRAMESPERSECOND)),
    liveDouble(KEY(FG_TRIGGERIN_DEBOUNCE)),
    cachedInt(KEY(FG_TRIGGERIN_SRC)),
    cachedInt(KEY(FG_TRIGGERIN_POLARITY)),
    cachedInt(KEY(FG_TRIGGERIN_DOWNSCALE)),
    cachedInt(KEY(FG_TRIGGERIN_DOWNSCALE_PHASE)),
    cachedInt(KEY(FG_TRIGGERIN_BYPASS_SRC)),
    cachedInt(KEY(FG_TRIGGER_MULTIPLY_PULSES)),
    cachedInt(KEY(FG_TRIGGERQUEUE_MODE)),
    cachedInt(KEY(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE)),
    cachedInt(KEY(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE)),
    liveDouble(KEY(FG_TRIGGER_PULSEFORMGEN0_DELAY)),
    liveDouble(KEY(FG_TRIGGER_PULSEFORMGEN0_WIDTH)),
    cachedInt(KEY(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE)),
    cachedInt(KEY(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE)),
    liveDouble(KEY(FG_TRIGGER_PULSEFORMGEN1_DELAY)),
    liveDouble(KEY(FG_TRIGGER_PULSEFORMGEN1_WIDTH)),
    cachedInt(KEY(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE)),
    cachedInt(KEY(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE)),
    liveDouble(KEY(FG_TRIGGER_PULSEFORMGEN2_DELAY)),
    liveDouble(KEY(FG_TRIGGER_PULSEFORMGEN2_WIDTH)),
    cachedInt(KEY(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE)),
    cachedInt(KEY(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE)),
    liveDouble(KEY(FG_TRIGGER_PULSEFORMGEN3_DELAY)),
    liveDouble(KEY(FG_TRIGGER_PULSEFORMGEN3_WIDTH)),
    cachedInt(KEY(FG_TRIGGERCAMERA_OUT_SELECT)),
    cachedInt(KEY(FG_TRIGGERCAMERA_GPO0)),
    cachedInt(KEY(FG_TRIGGERCAMERA_GPO1)),
    cachedInt(KEY(FG_TRIGGERCAMERA_GPO2)),
    cachedInt(KEY(FG_TRIGGERCAMERA_GPO3)),
    cachedInt(KEY(FG_TRIGGERCAMERA_GPO4)),
    cachedInt(KEY(FG_TRIGGERCAMERA_GPO5)),
    cachedInt(KEY(FG_TRIGGERCAMERA_GPO6)),
    cachedInt(KEY(FG_TRIGGERCAMERA_GPO7)),
    cachedInt(KEY(FG_TRIGGEROUT_SELECT0)),
    cachedInt(KEY(FG_TRIGGEROUT_SELECT1)),
    cachedInt(KEY(FG_TRIGGEROUT_SELECT2)),
    cachedInt(KEY(FG_TRIGGEROUT_SELECT3)),
    cachedInt(KEY(FG_TRIGGEROUT_STATS_SOURCE)),
};

#undef KEY

// After each port section: the coefficients are computed and uploaded from the loaded shading values.
const kit::DefaultRow configurationClosing[] = {
    kit::intDefault(FG_SHADING_APPLY_SETTINGS, 1),
};

}  // namespace tarv::cindara
