// Cache start values that several applets share, in the order the applets list them; an applet joins them
// with its own rows (kit::join, row_groups.h).
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/tables.h"

namespace tarv::kit::rows {

using F = CacheForm;

// clang-format off
// Trigger packet mode and timeout.
inline constexpr CacheRow triggerPacketTimeoutCache[] = {
    {fg::FG_CXP_TRIGGER_PACKET_MODE, F::Int32, 1, 0},
    {fg::FG_TIMEOUT, F::Int32, 1, 1000000},
};

// The region of interest.
inline constexpr CacheRow roiCache[] = {
    {fg::FG_WIDTH, F::Int32, 1, 1024},
    {fg::FG_HEIGHT, F::Int32, 1, 1024},
    {fg::FG_XOFFSET, F::Int32, 1, 0},
    {fg::FG_YOFFSET, F::Int32, 1, 0},
};

// Trigger packet mode, timeout and region of interest.
inline constexpr auto acquisitionCache = join(triggerPacketTimeoutCache, roiCache);

// The camera simulator, starting in the given speed mode.
constexpr std::array<CacheRow, 13> cameraSimulatorCache(std::int32_t speedMode) {
    return {{
        {fg::FG_CAMERASIMULATOR_ENABLE, F::Int32, 1, 0},
        {fg::FG_CAMERASIMULATOR_WIDTH, F::Int32, 1, 1024},
        {fg::FG_CAMERASIMULATOR_LINE_GAP, F::Int32, 1, 0},
        {fg::FG_CAMERASIMULATOR_HEIGHT, F::Int32, 1, 1024},
        {fg::FG_CAMERASIMULATOR_FRAME_GAP, F::Int32, 1, 0},
        {fg::FG_CAMERASIMULATOR_PATTERN, F::Int32, 1, 3},
        {fg::FG_CAMERASIMULATOR_PATTERN_OFFSET, F::Int32, 1, 0},
        {fg::FG_CAMERASIMULATOR_ROLL, F::Int32, 1, 1},
        {fg::FG_CAMERASIMULATOR_SELECT_MODE, F::Int32, 1, static_cast<double>(speedMode)},
        {fg::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, F::Double, 1, 40.0},
        {fg::FG_CAMERASIMULATOR_LINERATE, F::Double, 1, 10240.0},
        {fg::FG_CAMERASIMULATOR_FRAMERATE, F::Double, 1, 10.0},
        {fg::FG_CAMERASIMULATOR_TRIGGER_MODE, F::Int32, 1, 0},
    }};
}

// The image selector.
inline constexpr CacheRow imageSelectorCache[] = {
    {fg::FG_IMG_SELECT_PERIOD, F::Int32, 1, 1},
    {fg::FG_IMG_SELECT, F::Int32, 1, 0},
};

// The camera simulator (starting in speed mode 2) and the image selector.
inline constexpr auto cameraSimulatorImageSelectCache = join(cameraSimulatorCache(2), imageSelectorCache);

// The lookup table's files and processing values.
inline constexpr CacheRow lutFilesProcessingCache[] = {
    {fg::FG_LUT_CUSTOM_FILE, F::Text, 1, 0},
    {fg::FG_LUT_SAVE_FILE, F::Text, 1, 0},
    {fg::FG_PROCESSING_OFFSET, F::Double, 1, 0.0},
    {fg::FG_PROCESSING_GAIN, F::Double, 1, 1.0},
    {fg::FG_PROCESSING_GAMMA, F::Double, 1, 1.0},
    {fg::FG_PROCESSING_INVERT, F::Int32, 1, 0},
};

// Trigger mode, state and rate, the input chain and the software trigger.
inline constexpr CacheRow triggerInputCache[] = {
    {fg::FG_AREATRIGGERMODE, F::Int32, 1, 1},
    {fg::FG_TRIGGERSTATE, F::Int32, 1, 2},
    {fg::FG_TRIGGER_FRAMESPERSECOND, F::Double, 1, 8.0},
    {fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, F::Int32, 1, 1},
    {fg::FG_TRIGGERIN_DEBOUNCE, F::Double, 1, 1.0},
    {fg::FG_TRIGGERIN_SRC, F::Int32, 1, 0},
    {fg::FG_TRIGGERIN_POLARITY, F::Int32, 1, 0},
    {fg::FG_TRIGGERIN_DOWNSCALE, F::Int32, 1, 1},
    {fg::FG_TRIGGERIN_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {fg::FG_TRIGGERIN_BYPASS_SRC, F::Int32, 1, 0},
    {fg::FG_SENDSOFTWARETRIGGER, F::Int32, 1, 1},
    {fg::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, F::Int32, 1, 1},
};

// The clear of the minimum and maximum input frequency.
inline constexpr CacheRow triggerInputMinMaxCache[] = {
    {fg::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, F::Int32, 1, 1},
};

// The sequencer and the queue.
inline constexpr CacheRow sequencerQueueCache[] = {
    {fg::FG_TRIGGER_MULTIPLY_PULSES, F::Int32, 1, 1},
    {fg::FG_TRIGGERQUEUE_MODE, F::Int32, 1, 0},
};

// Four pulse-form generators; generator 0 starts with a width of 4000 us, the others with 4 us.
inline constexpr CacheRow fourPulseFormGeneratorsCache[] = {
    {fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, F::Int32, 1, 1},
    {fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, F::Int32, 1, 1},
    {fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, F::Int32, 1, 1},
    {fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, F::Int32, 1, 1},
    {fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN0_DELAY, F::Double, 1, 0.0},
    {fg::FG_TRIGGER_PULSEFORMGEN1_DELAY, F::Double, 1, 0.0},
    {fg::FG_TRIGGER_PULSEFORMGEN2_DELAY, F::Double, 1, 0.0},
    {fg::FG_TRIGGER_PULSEFORMGEN3_DELAY, F::Double, 1, 0.0},
    {fg::FG_TRIGGER_PULSEFORMGEN0_WIDTH, F::Double, 1, 4000.0},
    {fg::FG_TRIGGER_PULSEFORMGEN1_WIDTH, F::Double, 1, 4.0},
    {fg::FG_TRIGGER_PULSEFORMGEN2_WIDTH, F::Double, 1, 4.0},
    {fg::FG_TRIGGER_PULSEFORMGEN3_WIDTH, F::Double, 1, 4.0},
};

// The camera outputs and digital outputs 0 and 1.
inline constexpr CacheRow outputs01Cache[] = {
    {fg::FG_TRIGGERCAMERA_OUT_SELECT, F::Int32, 1, 0},
    {fg::FG_TRIGGERCAMERA_GPO0, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO1, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO2, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO3, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO4, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO5, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO6, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO7, F::Int32, 1, 4},
    {fg::FG_TRIGGEROUT_SELECT0, F::Int32, 1, 6},
    {fg::FG_TRIGGEROUT_SELECT1, F::Int32, 1, 7},
};

// Digital outputs 2 and 3.
inline constexpr CacheRow outputs23Cache[] = {
    {fg::FG_TRIGGEROUT_SELECT2, F::Int32, 1, 5},
    {fg::FG_TRIGGEROUT_SELECT3, F::Int32, 1, 5},
};

// Digital outputs 4 to 7.
inline constexpr CacheRow outputs47Cache[] = {
    {fg::FG_TRIGGEROUT_SELECT4, F::Int32, 1, 5},
    {fg::FG_TRIGGEROUT_SELECT5, F::Int32, 1, 5},
    {fg::FG_TRIGGEROUT_SELECT6, F::Int32, 1, 5},
    {fg::FG_TRIGGEROUT_SELECT7, F::Int32, 1, 5},
};

// The output statistics and the missing-frame clear.
inline constexpr CacheRow outputStatisticsCache[] = {
    {fg::FG_TRIGGEROUT_STATS_SOURCE, F::Int32, 1, 0},
    {fg::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, F::Int32, 1, 1},
    {fg::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, F::Int32, 1, 1},
};

// The trigger of an applet with four pulse-form generators and four outputs.
inline constexpr auto fourGeneratorTriggerCache = join(triggerInputCache, triggerInputMinMaxCache, sequencerQueueCache, fourPulseFormGeneratorsCache, outputs01Cache, outputs23Cache, outputStatisticsCache);

// The trigger of an applet with four pulse-form generators and eight outputs.
inline constexpr auto eightOutputTriggerCache = join(triggerInputCache, triggerInputMinMaxCache, sequencerQueueCache, fourPulseFormGeneratorsCache, outputs01Cache, outputs23Cache, outputs47Cache, outputStatisticsCache);

// The noise filter off.
inline constexpr CacheRow noiseFilterCache[] = {
    {fg::FG_NOISEFILTER, F::Int32, 1, 0},
};

// The table type and a gray table of the given number of entries.
constexpr std::array<CacheRow, 2> grayLutCache(std::int32_t lutEntries) {
    return {{
        {fg::FG_LUT_TYPE, F::Int32, 1, 3},
        {fg::FG_LUT_VALUE, F::UInt32Array, lutEntries, 0},
    }};
}

// The noise filter, the table type and a gray table of the given number of entries.
constexpr std::array<CacheRow, 3> noiseFilterLutCache(std::int32_t lutEntries) {
    return join(noiseFilterCache, grayLutCache(lutEntries));
}

// Shading off, no reference images, the maximum-value mode with the given normalisation value, the
// settings applied.
constexpr std::array<CacheRow, 8> shadingCache(double normalisationValue) {
    return {{
        {fg::FG_SHADING_ENABLE, F::Int32, 1, 0},
        {fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, F::Int32, 1, 0},
        {fg::FG_SHADING_BLACK_FILENAME, F::Text, 1, 0},
        {fg::FG_SHADING_GRAY_FILENAME, F::Text, 1, 0},
        {fg::FG_SHADING_GAIN_CORRECTION_MODE, F::Int32, 1, 0},
        {fg::FG_SHADING_GAIN_NORMALIZATION_VALUE, F::Double, 1, normalisationValue},
        {fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, F::Int32, 1, 0},
        {fg::FG_SHADING_APPLY_SETTINGS, F::Int32, 1, 1},
    }};
}
// clang-format on

}  // namespace tarv::kit::rows
