// Defaults that the area-scan and the line-scan applets share, kept once as row groups an applet joins
// with rows of its own (kit::join, row_groups.h). Each group is a run of rows that stands in the same order
// in every applet that uses it.
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit::rows {

// clang-format off
// Trigger packets off and the SDK's timeout.
inline constexpr DefaultRow packetModeTimeoutDefaults[] = {
    intDefault(fg::FG_CXP_TRIGGER_PACKET_MODE, 0),
    intDefault(fg::FG_TIMEOUT, 1000000),
};
// A 1024 x 1024 region at 0, 0.
inline constexpr DefaultRow regionDefaults[] = {
    intDefault(fg::FG_WIDTH, 1024),
    intDefault(fg::FG_HEIGHT, 1024),
    intDefault(fg::FG_XOFFSET, 0),
    intDefault(fg::FG_YOFFSET, 0),
};
// Every image taken.
inline constexpr DefaultRow imageSelectorDefaults[] = {
    intDefault(fg::FG_IMG_SELECT_PERIOD, 1),
    intDefault(fg::FG_IMG_SELECT, 0),
};
// clang-format on

// Left-aligned bits.
inline constexpr DefaultRow bitAlignmentDefaults[] = {
    intDefault(fg::FG_BITALIGNMENT, 1),  // FG_LEFT_ALIGNED
};

// The camera simulator off in the given speed mode, with a rolling diagonal pattern in free run.
constexpr std::array<DefaultRow, 6> cameraSimulatorDefaults(std::int32_t selectMode) {
    return {{
        intDefault(fg::FG_CAMERASIMULATOR_ENABLE, 0),
        intDefault(fg::FG_CAMERASIMULATOR_PATTERN, 3),  // FG_DIAGONAL
        intDefault(fg::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0),
        intDefault(fg::FG_CAMERASIMULATOR_ROLL, 1),
        intDefault(fg::FG_CAMERASIMULATOR_SELECT_MODE, selectMode),
        intDefault(fg::FG_CAMERASIMULATOR_TRIGGER_MODE, 0),
    }};
}

// Left-aligned bits and the camera simulator off in the given speed mode.
constexpr std::array<DefaultRow, 7> alignmentSimulatorDefaults(std::int32_t selectMode) {
    return join(bitAlignmentDefaults, cameraSimulatorDefaults(selectMode));
}

// After the pixel format: trigger packets off, the SDK's timeout and a 1024 x 1024 region at 0, 0.
inline constexpr auto acquisitionDefaults = join(packetModeTimeoutDefaults, regionDefaults);

// The camera simulator off in frame-rate mode and every image taken.
inline constexpr auto frameRateSimulatorDefaults =
    join(cameraSimulatorDefaults(2 /* FG_FRAMERATE */), imageSelectorDefaults);

// After the output format: left-aligned bits, the camera simulator off in frame-rate mode and every image
// taken.
inline constexpr auto simulatorDefaults = join(bitAlignmentDefaults, frameRateSimulatorDefaults);

// clang-format off

// The area trigger, in the order of its rows (an applet with four pulse-form generators and four trigger
// outputs joins all five groups, one with two of each leaves out the second and the fourth).
// Mode, state, rate, input and queue, and pulse-form generators 0 and 1: the generator at 8 Hz, stopped
// synchronously; generator 0 gives 4 ms pulses, generator 1 4 us.
inline constexpr DefaultRow triggerDefaults[] = {
    intDefault(fg::FG_AREATRIGGERMODE, 1),  // ATM_GENERATOR
    intDefault(fg::FG_TRIGGERSTATE, 2),     // TS_SYNC_STOP
    doubleDefault(fg::FG_TRIGGER_FRAMESPERSECOND, 8.0),
    doubleDefault(fg::FG_TRIGGERIN_DEBOUNCE, 1.0),
    intDefault(fg::FG_TRIGGERIN_SRC, 0),
    intDefault(fg::FG_TRIGGERIN_POLARITY, 0),
    intDefault(fg::FG_TRIGGERIN_DOWNSCALE, 1),
    intDefault(fg::FG_TRIGGERIN_DOWNSCALE_PHASE, 0),
    intDefault(fg::FG_TRIGGERIN_BYPASS_SRC, 0),
    intDefault(fg::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1),  // FG_APPLY
    intDefault(fg::FG_TRIGGER_MULTIPLY_PULSES, 1),
    intDefault(fg::FG_TRIGGERQUEUE_MODE, 0),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4000.0),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4.0),
};
// Pulse-form generators 2 and 3: 4 us pulses.
inline constexpr DefaultRow generator23Defaults[] = {
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN3_WIDTH, 4.0),
};
// The camera gets generator 0, its GPOs ground; trigger outputs 0 and 1 the inverted generators 0 and 1.
inline constexpr DefaultRow cameraOutputDefaults[] = {
    intDefault(fg::FG_TRIGGERCAMERA_OUT_SELECT, 0),  // PULSEGEN0
    intDefault(fg::FG_TRIGGERCAMERA_GPO0, 4),        // GND
    intDefault(fg::FG_TRIGGERCAMERA_GPO1, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO2, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO3, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO4, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO5, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO6, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO7, 4),
    intDefault(fg::FG_TRIGGEROUT_SELECT0, 6),  // NOT_PULSEGEN0
    intDefault(fg::FG_TRIGGEROUT_SELECT1, 7),  // NOT_PULSEGEN1
};
// Trigger outputs 2 and 3 at VCC.
inline constexpr DefaultRow output23Defaults[] = {
    intDefault(fg::FG_TRIGGEROUT_SELECT2, 5),  // VCC
    intDefault(fg::FG_TRIGGEROUT_SELECT3, 5),
};
// Trigger outputs 4 to 7 at VCC, of triggers with eight.
inline constexpr DefaultRow output47Defaults[] = {
    intDefault(fg::FG_TRIGGEROUT_SELECT4, 5),  // VCC
    intDefault(fg::FG_TRIGGEROUT_SELECT5, 5),
    intDefault(fg::FG_TRIGGEROUT_SELECT6, 5),
    intDefault(fg::FG_TRIGGEROUT_SELECT7, 5),
};

// The output statistics count the first output.
inline constexpr DefaultRow outputStatsDefaults[] = {
    intDefault(fg::FG_TRIGGEROUT_STATS_SOURCE, 0),
};

// The gray shading applets' image path after the simulator: the noise filter off, the processing table,
// shading off with its settings applied.
inline constexpr DefaultRow shadingImagePathDefaults[] = {
    intDefault(fg::FG_NOISEFILTER, 0),
    intDefault(fg::FG_LUT_TYPE, 3),  // LUT_TYPE_PROCESSING
    intDefault(fg::FG_SHADING_ENABLE, 0),
    intDefault(fg::FG_SHADING_APPLY_SETTINGS, 1),
};

// ---- the line-scan applets ------------------------------------------------------------------------------
// Each port: the pixel format, lineScanImageDefaults, the output format, lineScanSimulatorDefaults, the
// applet's colour rows (if any), then lineScanLookupTriggerDefaults.

inline constexpr DefaultRow reverseXDefaults[] = {
    intDefault(fg::FG_REVERSE_X, 0),
};
// clang-format on

// After the pixel format: trigger packets off, the SDK's timeout, every image taken, a 1024 x 1024 region
// at 0, 0, not mirrored.
inline constexpr auto lineScanImageDefaults =
    join(packetModeTimeoutDefaults, imageSelectorDefaults, regionDefaults, reverseXDefaults);

// After the output format: left-aligned bits, the camera simulator off in line-rate mode.
inline constexpr auto lineScanSimulatorDefaults = alignmentSimulatorDefaults(1 /* FG_LINERATE */);

// clang-format off
// The processing curve, then the line-scan trigger: grabber-controlled lines of 200 us with 19 us of
// exposure, the shaft encoder off, free-run images with flash, 112 ns of debounce on both inputs, and
// both digital outputs high.
inline constexpr DefaultRow lineScanLookupTriggerDefaults[] = {
    intDefault(fg::FG_LUT_TYPE, 3),  // LUT_TYPE_PROCESSING
    intDefault(fg::FG_LINETRIGGERMODE, 1),  // GRABBER_CONTROLLED
    intDefault(fg::FG_EXSYNCON, 1),
    intDefault(fg::FG_LINETRIGGERINSRC, 1),
    intDefault(fg::FG_LINETRIGGERINPOLARITY, 0),
    doubleDefault(fg::FG_LINETRIGGERDEBOUNCING, 0.112),
    intDefault(fg::FG_LINE_DOWNSCALE, 1),
    intDefault(fg::FG_LINE_DOWNSCALEINIT, 1),
    intDefault(fg::FG_SHAFTENCODERON, 0),
    intDefault(fg::FG_SHAFTENCODERMODE, 1),
    intDefault(fg::FG_SHAFTENCODERINSRC, 2),
    intDefault(fg::FG_SHAFTENCODERLEADING, 0),
    intDefault(fg::FG_SHAFTENCODER_COMPENSATION_ENABLE, 1),
    intDefault(fg::FG_SHAFTENCODER_COMPENSATION_COUNT, 0),
    doubleDefault(fg::FG_LINEPERIODE, 200.0),
    doubleDefault(fg::FG_LINEEXPOSURE, 19.0),
    intDefault(fg::FG_EXSYNCPOLARITY, 1),
    doubleDefault(fg::FG_LINETRIGGERDELAY, 0.0),
    intDefault(fg::FG_IMGTRIGGERMODE, 0),  // FREE_RUN
    intDefault(fg::FG_IMGTRIGGERON, 1),
    intDefault(fg::FG_FLASHON, 1),
    intDefault(fg::FG_IMGTRIGGER_ASYNC_HEIGHT, 1024),
    intDefault(fg::FG_IMGTRIGGERINSRC, 0),
    intDefault(fg::FG_IMGTRIGGERINPOLARITY, 0),
    intDefault(fg::FG_IMGTRIGGERGATEDELAY, 0),
    doubleDefault(fg::FG_IMGTRIGGERDEBOUNCING, 0.112),
    intDefault(fg::FG_FLASH_POLARITY, 1),
    intDefault(fg::FG_STROBEPULSEDELAY, 0),
    intDefault(fg::FG_SETSOFTWARETRIGGER, 0),
    intDefault(fg::FG_DIGIO_OUTPUT, 3),
};
// clang-format on

}  // namespace tarv::kit::rows
