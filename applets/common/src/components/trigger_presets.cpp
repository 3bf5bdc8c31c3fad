#include <array>
#include <stdexcept>
#include <vector>

#include "tarv/kit/components/trigger_context.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::kit {

namespace {

using namespace fg;

// Source codes 0 to 3 are the pulse-form generators, 4 the input bypass, 5 the constant level.
constexpr std::uint32_t kConstantLevelCode = 5;

constexpr OutputSourceRow kOutputSources[] = {
    {0, 0, 0},                   // PULSEGEN0
    {1, 1, 0},                   // PULSEGEN1
    {2, 2, 0},                   // PULSEGEN2
    {3, 3, 0},                   // PULSEGEN3
    {4, kConstantLevelCode, 0},  // GND
    {5, kConstantLevelCode, 1},  // VCC
    {6, 0, 1},                   // NOT_PULSEGEN0
    {7, 1, 1},                   // NOT_PULSEGEN1
    {8, 2, 1},                   // NOT_PULSEGEN2
    {9, 3, 1},                   // NOT_PULSEGEN3
    {10, 4, 0},                  // INPUT_BYPASS
    {11, 4, 1},                  // NOT_INPUT_BYPASS
};

// Every trigger node of a port with four pulse-form generators and eight trigger outputs, in the order the
// access updates walk them.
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
    FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN2_DELAY,
    FG_TRIGGER_PULSEFORMGEN2_WIDTH,
    FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE,
    FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE,
    FG_TRIGGER_PULSEFORMGEN3_DELAY,
    FG_TRIGGER_PULSEFORMGEN3_WIDTH,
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
    FG_TRIGGEROUT_SELECT2,
    FG_TRIGGEROUT_SELECT3,
    FG_TRIGGEROUT_SELECT4,
    FG_TRIGGEROUT_SELECT5,
    FG_TRIGGEROUT_SELECT6,
    FG_TRIGGEROUT_SELECT7,
    FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR,
};

// An id of the unit-numbered block from `first` (perUnit ids a unit, maxUnits units) past the first `units`.
bool beyond(std::int32_t id, std::int32_t first, int perUnit, int units, int maxUnits) {
    return id >= first + perUnit * units && id < first + perUnit * maxUnits;
}

// The trigger output an id selects, or -1: outputs 0 to 3 and 4 to 7 are two separate id blocks.
int triggerOutputOf(std::int32_t id) {
    if (id >= FG_TRIGGEROUT_SELECT0 && id <= FG_TRIGGEROUT_SELECT3) return id - FG_TRIGGEROUT_SELECT0;
    if (id >= FG_TRIGGEROUT_SELECT4 && id <= FG_TRIGGEROUT_SELECT7) return 4 + (id - FG_TRIGGEROUT_SELECT4);
    return -1;
}

}  // namespace

Table<std::int32_t> triggerAccessNodes(int generators, int outputs) {
    if (generators < 1 || generators > kMaxPulseFormGenerators || outputs < 0 ||
        outputs > kMaxTriggerOutputs) {
        throw std::logic_error("trigger: generator or output count out of range");
    }
    // One list per count pair, each filtered once from the full list.
    static const auto lists = [] {
        std::array<std::array<std::vector<std::int32_t>, kMaxTriggerOutputs + 1>, kMaxPulseFormGenerators + 1>
            l;
        for (int g = 1; g <= kMaxPulseFormGenerators; ++g) {
            for (int o = 0; o <= kMaxTriggerOutputs; ++o) {
                for (const std::int32_t id : kAccessNodes) {
                    // Four nodes per generator from generator 0's downscale on, one per trigger output.
                    if (beyond(id, FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 4, g, kMaxPulseFormGenerators) ||
                        triggerOutputOf(id) >= o) {
                        continue;
                    }
                    l[g][o].push_back(id);
                }
            }
        }
        return l;
    }();
    const std::vector<std::int32_t>& list = lists[generators][outputs];
    return {list.data(), list.size()};
}

const TriggerConfig& fourGeneratorTrigger() {
    static const TriggerConfig config = [] {
        TriggerConfig c{};
        c.generatorCount = 4;
        c.triggerOutputCount = 4;
        c.widthRounds[0] = true;
        c.widthRounds[1] = false;
        c.widthRounds[2] = false;
        c.widthRounds[3] = false;
        c.outputSources = kOutputSources;
        c.constantLevelCode = kConstantLevelCode;
        c.sourceCodeBits = 3;  // source codes 0 to 5
        c.enumerations = sharedTriggerEnumerations(fourPulseGeneratorEntries);
        c.accessNodes = triggerAccessNodes(4, 4);
        c.transitions = defaultTriggerTransitions();
        return c;
    }();
    return config;
}

const TriggerConfig& eightOutputTrigger() {
    static const TriggerConfig config = [] {
        TriggerConfig c = fourGeneratorTrigger();
        c.triggerOutputCount = 8;
        c.accessNodes = triggerAccessNodes(4, 8);
        c.transitions = triggerTransitionsWithoutSync();
        return c;
    }();
    return config;
}

}  // namespace tarv::kit
