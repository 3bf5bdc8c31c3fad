// What the area trigger components share: the applet's trigger configuration (per-applet constants,
// enumerations, transition table and access nodes), the register slots of every port resolved by role,
// the cache keys of the FG ids the dispatch rows bind to the trigger's operations, and the register
// interface, parameter cache and parameter map.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/framework/busy_wait.h"
#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/kit/component_context.h"
#include "tarv/kit/components/trigger_transitions.h"
#include "tarv/kit/parameter_cache.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

constexpr int kMaxPulseFormGenerators = 4;
constexpr int kMaxTriggerOutputs = 8;
constexpr int kCameraGpoCount = 8;

// One accepted output source and how the hardware selects it: the select code for the output's source
// register and the value of its polarity-invert register.
struct OutputSourceRow {
    std::int32_t value;
    std::uint32_t selectCode;
    std::uint32_t invert;
};

struct TriggerEnumerations {
    EnumerationTable modes;          // trigger modes of a port without a slave mode
    EnumerationTable modesWithSync;  // of a port with one (adds the synchronized mode)
    EnumerationTable states;
    EnumerationTable onOff;  // queue mode
    EnumerationTable apply;  // clear commands
    EnumerationTable inputSources;
    EnumerationTable inputPolarities;
    EnumerationTable statsSources;  // output statistics: one row per pulse-form generator
};

// The kit's shared trigger enumerations (modes, states, on/off, apply, the eight input sources, polarity)
// with the applet's statistics sources.
TriggerEnumerations sharedTriggerEnumerations(EnumerationTable statsSources);

// Per-applet constants of the area trigger. A port has the synchronized mode exactly when the applet's
// register list gives it a slave-mode register, and the minimum and maximum input frequency with their
// clear exactly when it gives it their registers.
struct TriggerConfig {
    int generatorCount;                         // pulse-form generators per port
    int triggerOutputCount;                     // trigger outputs per port
    bool widthRounds[kMaxPulseFormGenerators];  // per generator: the width's tick count rounds (else
                                                // truncates)
    Table<OutputSourceRow> outputSources;
    std::uint32_t constantLevelCode;  // the source code an output is parked on
    int sourceCodeBits;               // width of an output's source-select register: every code fits it
    TriggerEnumerations enumerations;
    Table<std::int32_t> accessNodes;  // nodes every access update makes readable and writable, in order
    Table<TransitionRow> transitions = defaultTriggerTransitions();  // every cell of mode and state changes
};

// The trigger nodes every access update makes writable on a port with this many pulse-form generators
// and trigger outputs, in the order the updates walk them: mode, state, rate and the input, queue and
// software trigger nodes, each generator's downscale, phase, delay and width, the camera trigger and GPO
// selections, each trigger output's selection (outputs 0 to 3, then 4 to 7), the missing-frame clear.
// std::logic_error for counts beyond the kit's.
Table<std::int32_t> triggerAccessNodes(int generators, int outputs);

// The area trigger of the applets with four pulse-form generators and four trigger outputs per port: the
// twelve output sources over source codes 0 to 5 (5 the constant level the parked outputs rest on),
// generator 0's width rounding to the nearest tick and the others' truncating, the shared enumerations
// with the four generators as statistics sources, the 42 trigger nodes every access update makes
// writable, and the kit's transitions.
const TriggerConfig& fourGeneratorTrigger();

// The area trigger of the single-camera applets: fourGeneratorTrigger() with eight trigger outputs (their
// 46 access nodes) and no synchronized mode.
const TriggerConfig& eightOutputTrigger();

// The register slots of one port's trigger channel.
struct TriggerPortSlots {
    // outputs
    std::size_t gpoSource[kCameraGpoCount], gpoInvert[kCameraGpoCount];
    std::size_t cameraTriggerSource, cameraTriggerInvert;
    std::size_t triggerOutSource[kMaxTriggerOutputs], triggerOutInvert[kMaxTriggerOutputs];
    std::size_t outStatsSource, outPulseCount, outClearPulses, clearMissingFrame;
    // mode and state
    std::optional<std::size_t> slaveMode;
    std::size_t selectExternal, pulseFormEnable, missingFrameReset, clearQueuePulse, enableQueue;
    std::size_t inputDownscaleClear, sequencerClearDownscale;
    // pulse-form generators
    std::size_t genClearDownscale[kMaxPulseFormGenerators], genDownscale[kMaxPulseFormGenerators],
        genPhase[kMaxPulseFormGenerators], genDelay[kMaxPulseFormGenerators],
        genWidth[kMaxPulseFormGenerators];
    // generator, queue, software trigger, monitoring
    std::size_t minimumPeriod, maximumReached, queueValue, queueStatus, queueFullValue, queueEnabled;
    std::size_t clearOverride, sequencerDownscale, sequencerSelectedPulse, softwareTrigger;
    // input chain
    std::size_t debounce, inputStatus, cameraTriggerInputStatus, cameraGpiStatus, inputSource, inputInvert;
    std::size_t inputDownscale, inputDownscalePhase, inputBypass, inputPulseCount, inputClearPulses,
        inputPeriod;
    // longest and shortest input period seen and their clear; absent where the register list lacks them
    std::optional<std::size_t> inputPeriodMax, inputPeriodMin, inputClearMinMax;
};

// The cache keys of the trigger parameters, the same on every port.
struct TriggerKeys {
    CacheKey areaTriggerMode, triggerState, rate, exceededPeriodLimitsClear, sendSoftwareTrigger, queueMode;
    CacheKey debounce, inSource, inPolarity, inDownscale, inDownscalePhase, inBypassSource, inPulseCountClear,
        multiplyPulses;
    std::optional<CacheKey> inMinMaxClear;  // where a port has the minimum and maximum frequency's clear
    CacheKey genDownscale[kMaxPulseFormGenerators], genPhase[kMaxPulseFormGenerators],
        genDelay[kMaxPulseFormGenerators], genWidth[kMaxPulseFormGenerators];
    CacheKey cameraOutSelect, cameraGpo[kCameraGpoCount], triggerOut[kMaxTriggerOutputs];
    CacheKey outStatsSource, outPulseCountClear, missingFrameClear;
};

// The tree nodes of one port that the trigger's limit and access updaters change.
struct TriggerPortNodes {
    std::vector<ParameterNode*> access;  // the configuration's access nodes, in order
    ParameterNode* sendSoftwareTrigger = nullptr;
    ParameterNode* inDownscale = nullptr;
    ParameterNode* inDownscalePhase = nullptr;
    ParameterNode* genDownscale[kMaxPulseFormGenerators] = {};
    ParameterNode* genPhase[kMaxPulseFormGenerators] = {};
};

// Node updates; nothing for a missing node.
void setNodeAccess(ParameterNode* node, std::int32_t access);
void setNodeMinimum(ParameterNode* node, std::uint32_t minimum);

class TriggerContext {
  public:
    // Resolves every port's slots by role, the FG ids of the trigger's operations and every cache key;
    // std::logic_error when the applet's tables lack a register, dispatch row or cached parameter the
    // configuration needs (a build fault, found at start-up).
    TriggerContext(const ComponentContext& context, const TriggerConfig& config);

    // Keeps the nodes the updaters change, per port (null where the tree has none: nothing is changed).
    void attachTree(FgQmWrapper::ParameterMap& nodes);

    const TriggerConfig& config;
    const TriggerKeys keys;

    int portCount() const { return static_cast<int>(slots_.size()); }
    const TriggerPortSlots& slots(int port) const { return slots_.at(static_cast<std::size_t>(port)); }
    bool hasSlaveMode(int port) const { return slots(port).slaveMode.has_value(); }
    const EnumerationTable& modeEntries(int port) const {
        return hasSlaveMode(port) ? config.enumerations.modesWithSync : config.enumerations.modes;
    }

    void write(int port, std::size_t slot, std::uint32_t value) { registers_.write32(slot, value, port); }
    void pulse(int port, std::size_t slot) { registers_.pulse(slot, port); }
    std::uint32_t read32(int port, std::size_t slot) { return registers_.read32(slot, port); }
    std::uint64_t read64(int port, std::size_t slot) { return registers_.read64(slot, port); }
    // 32 bits (value type 2) straight into the caller's value.
    void readInto(int port, std::size_t slot, void* value);
    void busyWait(tarv::framework::WaitDuration duration) { wait_(duration); }

    std::int32_t& int32(int port, CacheKey key) { return cache_.int32(port, key); }
    double& real(int port, CacheKey key) { return cache_.real(port, key); }
    std::uint32_t uint32(int port, CacheKey key) {
        return static_cast<std::uint32_t>(cache_.int32(port, key));
    }

    const TriggerPortNodes& nodes(int port) const { return nodes_.at(static_cast<std::size_t>(port)); }

  private:
    struct NodeIds {
        std::int32_t sendSoftwareTrigger, inDownscale, inDownscalePhase;
        std::int32_t genDownscale[kMaxPulseFormGenerators], genPhase[kMaxPulseFormGenerators];
    };

    NodeIds nodeIds_{};
    RegisterIo& registers_;
    ParameterCache& cache_;
    BusyWaitFunction wait_;
    std::vector<TriggerPortSlots> slots_;
    std::vector<TriggerPortNodes> nodes_;
};

}  // namespace tarv::kit
