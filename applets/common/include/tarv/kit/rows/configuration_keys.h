// Configuration keys that the area-scan and the line-scan applets share, kept once as row groups an
// applet joins with rows of its own (kit::join, row_groups.h), grouped as the defaults are
// (rows/defaults.h).
#pragma once

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit::rows {

#define TARV_KIT_KEY(id) #id, fg::id

// clang-format off

// The pixel format, trigger packet mode and timeout.
inline constexpr ConfigKeyRow pixelFormatTimeoutKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_PIXELFORMAT)),
    cachedInt(TARV_KIT_KEY(FG_CXP_TRIGGER_PACKET_MODE)),
    cachedInt(TARV_KIT_KEY(FG_TIMEOUT)),
};
// The region of interest.
inline constexpr ConfigKeyRow regionKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_WIDTH)),
    cachedInt(TARV_KIT_KEY(FG_HEIGHT)),
    cachedInt(TARV_KIT_KEY(FG_XOFFSET)),
    cachedInt(TARV_KIT_KEY(FG_YOFFSET)),
};
// The output format and bit alignment.
inline constexpr ConfigKeyRow outputFormatKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_FORMAT)),
    cachedInt(TARV_KIT_KEY(FG_BITALIGNMENT)),
};
// The simulator's switch, geometry, pattern and select mode.
inline constexpr ConfigKeyRow simulatorKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_ENABLE)),
    // The width in use goes back through its own handler once the select mode has applied the geometry.
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_WIDTH), ConfigForm::Int32, ConfigSave::Getter,
              ConfigLoad::StoredThenHandler, fg::FG_CAMERASIMULATOR_SELECT_MODE),
    // The gaps as the select mode applies them again: the gap in use where a mode uses it, else the
    // requested gap (a mode that hides a gap reads 0).
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_LINE_GAP), ConfigForm::Int32, ConfigSave::GetterWhile, ConfigLoad::Stored,
              fg::FG_CAMERASIMULATOR_SELECT_MODE, fg::FG_CAMERASIMULATOR_SELECT_MODE, 0 /* FG_PIXEL_FREQUENCY */),
    simulatorKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_HEIGHT), ConfigForm::Int32),
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_FRAME_GAP), ConfigForm::Int32, ConfigSave::GetterUnless,
              ConfigLoad::Stored, fg::FG_CAMERASIMULATOR_SELECT_MODE, fg::FG_CAMERASIMULATOR_SELECT_MODE,
              2 /* FG_FRAMERATE */),
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_PATTERN)),
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_PATTERN_OFFSET)),
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_ROLL)),
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_SELECT_MODE)),
};

// The image: pixel format, region, output format, and the simulator's switch, geometry, pattern and
// select mode.
inline constexpr auto imageAndSimulatorKeys =
    join(pixelFormatTimeoutKeys, regionKeys, outputFormatKeys, simulatorKeys);

// The simulator's three rates are each saved as read in their own select mode and as requested in the
// others (there the reading is a placeholder or follows the other rates), so that a mode selected after
// a load comes back with the rate it had. The select mode applies them; the line rate and the frame rate
// go through their own handlers again in their mode, once the width has come back.
inline constexpr ConfigKeyRow requestedPixelFrequencyKeys[] = {
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), ConfigForm::Double, ConfigSave::GetterWhile,
              ConfigLoad::Stored, fg::FG_CAMERASIMULATOR_SELECT_MODE, fg::FG_CAMERASIMULATOR_SELECT_MODE,
              0 /* FG_PIXEL_FREQUENCY */),
};

// After the pixel frequency: the line and frame rates, the simulator's trigger mode and read-only counts.
inline constexpr ConfigKeyRow simulatorRateReadingKeys[] = {
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_LINERATE), ConfigForm::Double, ConfigSave::GetterWhile,
              ConfigLoad::StoredThenHandler, fg::FG_CAMERASIMULATOR_SELECT_MODE,
              fg::FG_CAMERASIMULATOR_SELECT_MODE, 1 /* FG_LINERATE */),
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_FRAMERATE), ConfigForm::Double, ConfigSave::GetterWhile,
              ConfigLoad::StoredThenHandler, fg::FG_CAMERASIMULATOR_SELECT_MODE,
              fg::FG_CAMERASIMULATOR_SELECT_MODE, 2 /* FG_FRAMERATE */),
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_TRIGGER_MODE)),
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_ACTIVE), ConfigForm::Int32, ConfigSave::Getter, ConfigLoad::Skip),
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_PASSIVE), ConfigForm::Int32, ConfigSave::Getter,
              ConfigLoad::Skip),
};
// The image selector.
inline constexpr ConfigKeyRow imageSelectorKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_IMG_SELECT_PERIOD)),
    cachedInt(TARV_KIT_KEY(FG_IMG_SELECT)),
};

// The simulator's rates, trigger mode and read-only counts, and the image selector.
inline constexpr auto simulatorRateKeys = join(simulatorRateReadingKeys, imageSelectorKeys);

// The lookup-table type and the values its handler applies: the custom file or the processing curve.
inline constexpr ConfigKeyRow processingLookupTableKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_LUT_TYPE)),
    lookupTableKey(TARV_KIT_KEY(FG_LUT_CUSTOM_FILE), ConfigForm::Text),
    lookupTableKey(TARV_KIT_KEY(FG_PROCESSING_OFFSET), ConfigForm::Double),
    lookupTableKey(TARV_KIT_KEY(FG_PROCESSING_GAIN), ConfigForm::Double),
    lookupTableKey(TARV_KIT_KEY(FG_PROCESSING_GAMMA), ConfigForm::Double),
    lookupTableKey(TARV_KIT_KEY(FG_PROCESSING_INVERT), ConfigForm::Int32),
};

// The median noise filter.
inline constexpr ConfigKeyRow noiseFilterKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_NOISEFILTER)),
};

// Shading: the switch and the dead-pixel replacement through their handlers (so that the registers hold
// what a read reports); the values the closing FG_SHADING_APPLY_SETTINGS computes the coefficients from
// stored by the first pass only, and kept whatever that call answers.
inline constexpr ConfigKeyRow shadingKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_SHADING_ENABLE)),
    cachedInt(TARV_KIT_KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE)),
    configKey(TARV_KIT_KEY(FG_SHADING_BLACK_FILENAME), ConfigForm::Text, ConfigSave::Cached, ConfigLoad::Stored),
    configKey(TARV_KIT_KEY(FG_SHADING_GRAY_FILENAME), ConfigForm::Text, ConfigSave::Cached, ConfigLoad::Stored),
    configKey(TARV_KIT_KEY(FG_SHADING_GAIN_CORRECTION_MODE), ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::Stored),
    configKey(TARV_KIT_KEY(FG_SHADING_GAIN_NORMALIZATION_VALUE), ConfigForm::Double, ConfigSave::Cached,
              ConfigLoad::Stored),
    configKey(TARV_KIT_KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), ConfigForm::Int32, ConfigSave::Cached,
              ConfigLoad::Stored),
};

// The call that closes a section's load where shading is: the coefficients computed and uploaded from the
// loaded shading values.
inline constexpr DefaultRow shadingConfigurationClosing[] = {
    intDefault(fg::FG_SHADING_APPLY_SETTINGS, 1),
};

// The area trigger, in the order of its rows, grouped as its defaults are. Rates, the debounce and the
// generators' delays and widths are saved as the hardware holds them.
inline constexpr ConfigKeyRow triggerKeys[] = {
    // The trigger transitions run from the old mode and state: these two are not stored first.
    configKey(TARV_KIT_KEY(FG_AREATRIGGERMODE), ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::HandlerOnly),
    configKey(TARV_KIT_KEY(FG_TRIGGERSTATE), ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::HandlerOnly),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_FRAMESPERSECOND)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGERIN_DEBOUNCE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERIN_SRC)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERIN_POLARITY)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERIN_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERIN_DOWNSCALE_PHASE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERIN_BYPASS_SRC)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_MULTIPLY_PULSES)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERQUEUE_MODE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN0_DELAY)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN0_WIDTH)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN1_DELAY)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN1_WIDTH)),
};
inline constexpr ConfigKeyRow generator23Keys[] = {
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN2_DELAY)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN2_WIDTH)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN3_DELAY)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN3_WIDTH)),
};
inline constexpr ConfigKeyRow cameraOutputKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_OUT_SELECT)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO0)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO1)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO2)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO3)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO4)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO5)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO6)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO7)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT0)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT1)),
};
inline constexpr ConfigKeyRow output23Keys[] = {
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT2)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT3)),
};
inline constexpr ConfigKeyRow output47Keys[] = {
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT4)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT5)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT6)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT7)),
};
inline constexpr ConfigKeyRow outputStatsKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_STATS_SOURCE)),
};

// ---- the line-scan applets ------------------------------------------------------------------------------
// Each port section: lineScanImageAndSimulatorKeys, the applet's colour keys (if any),
// processingLookupTableKeys, then lineScanTriggerKeys.

inline constexpr ConfigKeyRow reverseXKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_REVERSE_X)),
};

// The line-scan trigger, as its defaults run. The compensation count and the digital inputs are saved as
// the hardware holds them; the inputs are never loaded.
inline constexpr ConfigKeyRow lineScanTriggerKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_LINETRIGGERMODE)),
    cachedInt(TARV_KIT_KEY(FG_EXSYNCON)),
    cachedInt(TARV_KIT_KEY(FG_LINETRIGGERINSRC)),
    cachedInt(TARV_KIT_KEY(FG_LINETRIGGERINPOLARITY)),
    cachedDouble(TARV_KIT_KEY(FG_LINETRIGGERDEBOUNCING)),
    cachedInt(TARV_KIT_KEY(FG_LINE_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_LINE_DOWNSCALEINIT)),
    cachedInt(TARV_KIT_KEY(FG_SHAFTENCODERON)),
    cachedInt(TARV_KIT_KEY(FG_SHAFTENCODERMODE)),
    cachedInt(TARV_KIT_KEY(FG_SHAFTENCODERINSRC)),
    cachedInt(TARV_KIT_KEY(FG_SHAFTENCODERLEADING)),
    cachedInt(TARV_KIT_KEY(FG_SHAFTENCODER_COMPENSATION_ENABLE)),
    configKey(TARV_KIT_KEY(FG_SHAFTENCODER_COMPENSATION_COUNT), ConfigForm::Int32, ConfigSave::Getter,
              ConfigLoad::Handler),
    cachedDouble(TARV_KIT_KEY(FG_LINEPERIODE)),
    cachedDouble(TARV_KIT_KEY(FG_LINEEXPOSURE)),
    cachedInt(TARV_KIT_KEY(FG_EXSYNCPOLARITY)),
    cachedDouble(TARV_KIT_KEY(FG_LINETRIGGERDELAY)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGERMODE)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGERON)),
    cachedInt(TARV_KIT_KEY(FG_FLASHON)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGER_ASYNC_HEIGHT)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGERINSRC)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGERINPOLARITY)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGERGATEDELAY)),
    cachedDouble(TARV_KIT_KEY(FG_IMGTRIGGERDEBOUNCING)),
    cachedInt(TARV_KIT_KEY(FG_FLASH_POLARITY)),
    cachedInt(TARV_KIT_KEY(FG_STROBEPULSEDELAY)),
    cachedInt(TARV_KIT_KEY(FG_SETSOFTWARETRIGGER)),
    cachedInt(TARV_KIT_KEY(FG_DIGIO_OUTPUT)),
    configKey(TARV_KIT_KEY(FG_DIGIO_INPUT), ConfigForm::Int32, ConfigSave::Getter, ConfigLoad::Skip),
};
// clang-format on

// The image and the simulator: pixel format, trigger packet mode, timeout, image selector, region,
// mirroring, output format, the simulator's switch, geometry, pattern and select mode, its pixel frequency
// and rates, trigger mode and read-only counts.
inline constexpr auto lineScanImageAndSimulatorKeys =
    join(pixelFormatTimeoutKeys, imageSelectorKeys, regionKeys, reverseXKeys, outputFormatKeys, simulatorKeys,
         requestedPixelFrequencyKeys, simulatorRateReadingKeys);

#undef TARV_KIT_KEY

}  // namespace tarv::kit::rows
