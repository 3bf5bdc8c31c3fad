#include "trigger_fixture.h"

#include <cstring>
#include <ostream>

#include "brelmont/tables/cache.h"
#include "brelmont/tables/dispatch.h"
#include "brelmont/tables/enumerations.h"
#include "brelmont/tables/registers.h"
#include "config.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::kit::test {

std::ostream& operator<<(std::ostream& os, const Write& w) {
    return os << "{slot " << w.slot << ", port " << w.port << ", " << w.value << "}";
}

std::ostream& operator<<(std::ostream& os, const TriggerSetup& s) {
    return os << s.name;
}

std::pair<std::size_t, int> RecordingRegisters::key(std::size_t slot, int port) const {
    return {slot, list_[slot].port == kAllPorts ? kAllPorts : port};
}

std::uint32_t RecordingRegisters::cell(std::size_t slot, int port) const {
    const auto found = cells_.find(key(slot, port));
    return found == cells_.end() ? 0 : found->second;
}

void RecordingRegisters::write(std::size_t slot, const void* data, int port, std::int32_t valueType) {
    EXPECT_EQ(valueType, FG_PARAM_TYPE_UINT32_T);
    std::uint32_t value;
    std::memcpy(&value, data, sizeof value);
    if (++writeCount_ == failWriteAt_) throw static_cast<int>(failCode_);
    cells_[key(slot, port)] = value;
    writes.push_back({slot, port, value});
}

void RecordingRegisters::read(std::size_t slot, void* value, int port, std::int32_t valueType) {
    EXPECT_EQ(valueType, FG_PARAM_TYPE_UINT32_T);
    ++reads;
    if (++readCount_ == failReadAt_) throw static_cast<int>(failCode_);
    const std::uint32_t v = cell(slot, port);
    std::memcpy(value, &v, sizeof v);  // value type 2 moves 32 bits
}

namespace {

// ---- the Cindara-shaped set-up: two ports, port 1 with a slave mode, four generators and outputs -------

using namespace tarv::kit::fg;

const Table<RegisterRow> cindaraShapedRegisters() {
    static std::deque<std::string> names;
    static std::vector<RegisterRow> rows;
    if (!rows.empty()) return {rows.data(), rows.size()};
    using R = RegisterRole;
    const auto add = [](R role, int port, int instance) {
        names.push_back("Cam" + std::to_string(port) + "_role" + std::to_string(static_cast<int>(role)) +
                        "_" + std::to_string(instance));
        rows.push_back({names.back().c_str(), role, static_cast<std::int8_t>(port),
                        static_cast<std::int8_t>(instance), RegisterUse::WrittenAndRead});
    };
    for (const R role : {R::QueueStatus, R::TriggerInputDebounce, R::TriggerInputStatus})
        add(role, kAllPorts, 0);
    for (int port = 0; port < 2; ++port) {
        for (int k = 0; k < 8; ++k) {
            add(R::CameraGpoSource, port, k);
            add(R::CameraGpoInvert, port, k);
        }
        for (int k = 0; k < 4; ++k) {
            for (const R role : {R::TriggerOutSource, R::TriggerOutInvert, R::PulseFormGenClearDownscale,
                                 R::PulseFormGenDownscale, R::PulseFormGenDownscalePhase,
                                 R::PulseFormGenDelay, R::PulseFormGenWidth}) {
                add(role, port, k);
            }
        }
        if (port == 1) add(R::TriggerSlaveMode, port, 0);
        for (const R role : {R::CameraTriggerOutSource,
                             R::CameraTriggerOutInvert,
                             R::OutputStatsSource,
                             R::OutputStatsPulseCount,
                             R::OutputStatsClearPulses,
                             R::ClearMissingFrame,
                             R::TriggerSelectExternal,
                             R::PulseFormGenEnable,
                             R::MissingFrameResetMode,
                             R::ClearQueuePulse,
                             R::EnableQueue,
                             R::InputDownscaleClear,
                             R::SequencerClearDownscale,
                             R::GeneratorMinimumPeriod,
                             R::GeneratorMaximumReached,
                             R::QueueValue,
                             R::QueueFullValue,
                             R::QueueEnabled,
                             R::ClearOverride,
                             R::SequencerDownscale,
                             R::SequencerSelectedPulse,
                             R::SoftwareTrigger,
                             R::CameraTriggerInputStatus,
                             R::CameraGpiStatus,
                             R::TriggerInputSource,
                             R::TriggerInputInvert,
                             R::TriggerInputDownscale,
                             R::TriggerInputDownscalePhase,
                             R::TriggerInputBypassSource,
                             R::InputStatsPulseCount,
                             R::InputStatsClearPulses,
                             R::InputStatsPeriod,
                             R::InputStatsReadMax,
                             R::InputStatsReadMin,
                             R::InputStatsClearMinMax}) {
            add(role, port, 0);
        }
    }
    return {rows.data(), rows.size()};
}

constexpr std::int32_t kGen2Downscale = FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE;  // then phase, delay, width
constexpr std::int32_t kGen3Downscale = FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE;

const Table<CacheRow> cindaraShapedCache() {
    static std::vector<CacheRow> rows;
    if (!rows.empty()) return {rows.data(), rows.size()};
    rows.assign(std::begin(brelmont::cacheStartValues), std::end(brelmont::cacheStartValues));
    for (const std::int32_t first : {kGen2Downscale, kGen3Downscale}) {
        rows.push_back({first, CacheForm::Int32, 1, 1});
        rows.push_back({first + 1, CacheForm::Int32, 1, 0});
        rows.push_back({first + 2, CacheForm::Double, 1, 0.0});
        rows.push_back({first + 3, CacheForm::Double, 1, 4.0});
    }
    rows.push_back({FG_TRIGGEROUT_SELECT2, CacheForm::Int32, 1, 5});
    rows.push_back({FG_TRIGGEROUT_SELECT3, CacheForm::Int32, 1, 5});
    rows.push_back({FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, CacheForm::Int32, 1, 1});
    return {rows.data(), rows.size()};
}

// Twelve sources over codes 0 to 5: the generators 0 to 3, the input bypass 4, the constant level 5.
constexpr OutputSourceRow kTwelveSources[] = {
    {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 5, 0},  {5, 5, 1},
    {6, 0, 1}, {7, 1, 1}, {8, 2, 1}, {9, 3, 1}, {10, 4, 0}, {11, 4, 1},
};
constexpr EnumerationEntry kFourGenerators[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
};
// The 42 nodes of a port, in the order the access update walks them.
constexpr std::int32_t kCindaraAccessNodes[] = {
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
    FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR,
};

const TriggerConfig& cindaraShapedConfig() {
    static const TriggerConfig config = [] {
        TriggerConfig c = brelmont::triggerConfig();
        c.generatorCount = 4;
        c.triggerOutputCount = 4;
        c.widthRounds[0] = true;  // generator 0's width rounds, the others truncate
        c.widthRounds[1] = c.widthRounds[2] = c.widthRounds[3] = false;
        c.outputSources = kTwelveSources;
        c.constantLevelCode = 5;
        c.sourceCodeBits = 3;
        c.enumerations.statsSources = kFourGenerators;
        c.accessNodes = kCindaraAccessNodes;
        return c;
    }();
    return config;
}

// Brelmont's rows and those of generators 2 and 3, trigger outputs 2 and 3 and the minimum and maximum
// input frequency.
const Table<DispatchRow> cindaraShapedDispatch() {
    static std::vector<DispatchRow> rows;
    if (!rows.empty()) return {rows.data(), rows.size()};
    rows.assign(std::begin(brelmont::dispatchRows), std::end(brelmont::dispatchRows));
    const auto add = [](std::int32_t id, ValueForm form, Operation operation, int instance,
                        DispatchRoute set = DispatchRoute::Handler) {
        rows.push_back(
            {id, form, set, DispatchRoute::Handler, operation, static_cast<std::int8_t>(instance)});
    };
    for (int g = 2; g < 4; ++g) {
        const std::int32_t first = g == 2 ? kGen2Downscale : kGen3Downscale;
        add(first, ValueForm::Int32, Operation::PulseFormGenDownscale, g);
        add(first + 1, ValueForm::Int32, Operation::PulseFormGenDownscalePhase, g);
        add(first + 2, ValueForm::Double, Operation::PulseFormGenDelay, g);
        add(first + 3, ValueForm::Double, Operation::PulseFormGenWidth, g);
    }
    add(FG_TRIGGEROUT_SELECT2, ValueForm::Int32, Operation::TriggerOutSource, 2);
    add(FG_TRIGGEROUT_SELECT3, ValueForm::Int32, Operation::TriggerOutSource, 3);
    add(FG_TRIGGERIN_STATS_MINFREQUENCY, ValueForm::None, Operation::TriggerInMinFrequency, 0,
        DispatchRoute::ReadOnly);
    add(FG_TRIGGERIN_STATS_MAXFREQUENCY, ValueForm::None, Operation::TriggerInMaxFrequency, 0,
        DispatchRoute::ReadOnly);
    add(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, ValueForm::Int32, Operation::ClearTriggerInMinMaxFrequency,
        0);
    return {rows.data(), rows.size()};
}

}  // namespace

std::vector<TriggerSetup> triggerSetups() {
    return {
        {"Brelmont", &brelmont::triggerConfig(), brelmont::registerList, brelmont::cacheStartValues,
         brelmont::dispatchRows, brelmont::kPortCount},
        {"CindaraShaped", &cindaraShapedConfig(), cindaraShapedRegisters(), cindaraShapedCache(),
         cindaraShapedDispatch(), 2},
    };
}

int TriggerFixture::waits = 0;

std::int32_t TriggerFixture::countWait(tarv::framework::WaitDuration duration) {
    EXPECT_EQ(duration.seconds, 0);
    EXPECT_EQ(duration.nanoseconds, 80);
    ++waits;
    return 0;
}

TriggerFixture::TriggerFixture()
    : cache(GetParam().cache, GetParam().portCount), registers(GetParam().registers) {
    waits = 0;
    const TriggerConfig& c = config();
    std::vector<std::int32_t> ids(c.accessNodes.begin(), c.accessNodes.end());
    for (int port = 0; port < GetParam().portCount; ++port) {
        for (const std::int32_t id : ids) {
            nodeStore.push_back(ParameterNode{});
            nodeStore.back().id = id;
            nodeStore.back().access = 7;
            nodes[port][id] = &nodeStore.back();
        }
    }
    const ComponentContext context{GetParam().registers, registers, cache,     GetParam().portCount,
                                   GetParam().dispatch,  {},        &countWait};
    trigger = std::make_unique<AreaTrigger>(context, c);
    trigger->attachTree(nodes);
}

std::int32_t TriggerFixture::codeOfInt(Operation op, int port, std::int32_t v, int instance) {
    try {
        setInt(op, port, v, instance);
    } catch (int code) {
        return code;
    }
    return 0;
}

std::int32_t TriggerFixture::codeOfReal(Operation op, int port, double v, int instance) {
    try {
        setReal(op, port, v, instance);
    } catch (int code) {
        return code;
    }
    return 0;
}

std::int32_t TriggerFixture::codeOfGet(Operation op, int port, void* value, int instance) {
    try {
        trigger->get(op, {port, instance, value, false});
    } catch (int code) {
        return code;
    }
    return 0;
}

}  // namespace tarv::kit::test
