/*
 * Assembles the configuration that the kit's trigger components use for Brelmont: the
 * output-source table, the parameter ids the components read and write, the nodes a trigger-mode
 * change makes accessible, and the enumeration tables that values are checked against.
 * triggerConfig builds it on first call as a function-local static, so parameterIds runs once and
 * every caller shares that one object. The config describes two pulse-form generators and two
 * trigger outputs per port.
 */
#include "trigger.h"

#include "tables/enumerations.h"
#include "tables/parameter_ids.h"

namespace tarv::brelmont {

namespace {

// Source code 0 and 1: pulse-form generators 0 and 1; 2: the input bypass; 3: the constant level (GND;
// VCC is its inversion).
constexpr std::uint32_t kConstantLevel = 3;
// Each row maps an accepted source value to a source code and an inversion flag. For example,
// value 4 (GND) gives code 3 with flag 0, and value 5 (VCC) gives the same code 3 with flag 1.
constexpr kit::OutputSourceRow kOutputSources[] = {
    {0, 0, 0},               // PULSEGEN0
    {1, 1, 0},               // PULSEGEN1
    {4, kConstantLevel, 0},  // GND
    {5, kConstantLevel, 1},  // VCC
    {6, 0, 1},               // NOT_PULSEGEN0
    {7, 1, 1},               // NOT_PULSEGEN1
    {10, 2, 0},              // INPUT_BYPASS
    {11, 2, 1},              // NOT_INPUT_BYPASS
};

// The trigger nodes every trigger-mode transition makes readable and writable.
constexpr std::int32_t kAccessNodes[] = {
    FG_AREATRIGGERMODE,
    FG_TRIGGERSTATE,
    FG_TRIGGER_FRAMESPERSECOND,
    FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
    FG_TRIGGERIN_DEBOUNCE,
    FG_TRIGGERIN_SRC,
    FG_TRIGGERIN_POLARITY,
    FG_SENDSOFTWARETRIGGER,
    FG_TRIGGERIN_DOWNSCALE,
    FG_TRIGGERIN_DOWNSCALE_PHASE,
    FG_TRIGGER_MULTIPLY_PULSES,
    FG_TRIGGERQUEUE_MODE,
    FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN0_DELAY,
    FG_TRIGGER_PULSEFORMGEN0_WIDTH,
    FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN1_DELAY,
    FG_TRIGGER_PULSEFORMGEN1_WIDTH,
    FG_TRIGGERCAMERA_OUT_SELECT,
    FG_TRIGGERCAMERA_GPO0,
    FG_TRIGGERCAMERA_GPO1,
    FG_TRIGGERCAMERA_GPO2,
    FG_TRIGGERCAMERA_GPO3,
    FG_TRIGGERCAMERA_GPO4,
    FG_TRIGGERCAMERA_GPO5,
    FG_TRIGGERCAMERA_GPO6,
    FG_TRIGGERCAMERA_GPO7,
    FG_TRIGGEROUT_SELECT0,
    FG_TRIGGEROUT_SELECT1,
    FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR,
};

// Value-initialised first, so any field not set below stays zero.
kit::TriggerParameterIds parameterIds() {
    kit::TriggerParameterIds ids{};
    ids.areaTriggerMode = FG_AREATRIGGERMODE;
    ids.triggerState = FG_TRIGGERSTATE;
    ids.rate = FG_TRIGGER_FRAMESPERSECOND;
    ids.exceededPeriodLimitsClear = FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR;
    ids.sendSoftwareTrigger = FG_SENDSOFTWARETRIGGER;
    ids.queueMode = FG_TRIGGERQUEUE_MODE;
    ids.debounce = FG_TRIGGERIN_DEBOUNCE;
    ids.inSource = FG_TRIGGERIN_SRC;
    ids.inPolarity = FG_TRIGGERIN_POLARITY;
    ids.inDownscale = FG_TRIGGERIN_DOWNSCALE;
    ids.inDownscalePhase = FG_TRIGGERIN_DOWNSCALE_PHASE;
    ids.inBypassSource = FG_TRIGGERIN_BYPASS_SRC;
    ids.inPulseCountClear = FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR;
    ids.multiplyPulses = FG_TRIGGER_MULTIPLY_PULSES;
    // Listed in generator order, so index g of each array names generator g's parameter.
    const std::int32_t downscale[] = {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE};
    const std::int32_t phase[] = {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE,
                                  FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE};
    const std::int32_t delay[] = {FG_TRIGGER_PULSEFORMGEN0_DELAY, FG_TRIGGER_PULSEFORMGEN1_DELAY};
    const std::int32_t width[] = {FG_TRIGGER_PULSEFORMGEN0_WIDTH, FG_TRIGGER_PULSEFORMGEN1_WIDTH};
    // The bound of 2 matches the generator count passed to the config.
    for (int g = 0; g < 2; ++g) {
        ids.genDownscale[g] = downscale[g];
        ids.genPhase[g] = phase[g];
        ids.genDelay[g] = delay[g];
        ids.genWidth[g] = width[g];
    }
    ids.cameraOutSelect = FG_TRIGGERCAMERA_OUT_SELECT;
    // Relies on the GPO ids being consecutive: for k = 3 this stores FG_TRIGGERCAMERA_GPO0 + 3,
    // which must be FG_TRIGGERCAMERA_GPO3 for each k below kit::kCameraGpoCount.
    for (int k = 0; k < kit::kCameraGpoCount; ++k) ids.cameraGpo[k] = FG_TRIGGERCAMERA_GPO0 + k;
    ids.triggerOut[0] = FG_TRIGGEROUT_SELECT0;
    ids.triggerOut[1] = FG_TRIGGEROUT_SELECT1;
    ids.outStatsSource = FG_TRIGGEROUT_STATS_SOURCE;
    ids.outPulseCountClear = FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR;
    ids.missingFrameClear = FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR;
    return ids;
}

}  // namespace

// Entries in the config refer to file-scope tables, so the returned reference stays valid for the
// whole run.
const kit::TriggerConfig& triggerConfig() {
    static const kit::TriggerConfig config{
        2,
        2,
        {true, false},  // generator 0's width rounds to the nearest tick, generator 1's truncates
        kOutputSources,
        kConstantLevel,
        parameterIds(),
        {areaTriggerModeEntries, areaTriggerModeWithSyncEntries, triggerStateEntries, onOffEntries,
         applyEntries, triggerInSourceEntries, triggerInPolarityEntries, pulseGeneratorEntries},
        kAccessNodes,
    };
    return config;
}

}  // namespace tarv::brelmont
