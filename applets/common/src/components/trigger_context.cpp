/*
 * Collects what the trigger component needs before any call. It checks the trigger configuration,
 * resolves cache keys for the trigger operations, keeps the node ids of the parameters whose tree
 * nodes are changed later, and resolves each port's register slots. attachTree binds those ids to
 * nodes of a parameter map per port; it clears all node pointers first, so a later call replaces
 * the earlier binding. Register reads go through readInto, and the free helpers set a node's
 * access or minimum, passing over a null node.
 */
#include "tarv/kit/components/trigger_context.h"

#include <stdexcept>
#include <string>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::kit {

namespace {

using Role = RegisterRole;

// The port's slots by role; std::logic_error for a role the register list lacks.
TriggerPortSlots resolvePort(const TriggerConfig& config, const ComponentContext& context, int port) {
    // A local helper bound to one port. need requires a register, while find returns an empty
    // value when the applet lacks it.
    const struct {
        const ComponentContext& context;
        int port;
        std::size_t need(Role role, int instance = 0) const { return context.slotOf(role, port, instance); }
        std::optional<std::size_t> find(Role role) const { return context.findSlot(role, port); }
    } f{context, port};
    TriggerPortSlots s{};
    // Every port has kCameraGpoCount camera outputs, each with its own source and invert register.
    for (int k = 0; k < kCameraGpoCount; ++k) {
        s.gpoSource[k] = f.need(Role::CameraGpoSource, k);
        s.gpoInvert[k] = f.need(Role::CameraGpoInvert, k);
    }
    s.cameraTriggerSource = f.need(Role::CameraTriggerOutSource);
    s.cameraTriggerInvert = f.need(Role::CameraTriggerOutInvert);
    // Only the configured number of trigger outputs is filled; the other entries keep their zero
    // from the value-initialisation of s.
    for (int k = 0; k < config.triggerOutputCount; ++k) {
        s.triggerOutSource[k] = f.need(Role::TriggerOutSource, k);
        s.triggerOutInvert[k] = f.need(Role::TriggerOutInvert, k);
    }
    s.outStatsSource = f.need(Role::OutputStatsSource);
    s.outPulseCount = f.need(Role::OutputStatsPulseCount);
    s.outClearPulses = f.need(Role::OutputStatsClearPulses);
    s.clearMissingFrame = f.need(Role::ClearMissingFrame);

    // Slave mode is the one register in this block that a port may lack.
    s.slaveMode = f.find(Role::TriggerSlaveMode);
    s.selectExternal = f.need(Role::TriggerSelectExternal);
    s.pulseFormEnable = f.need(Role::PulseFormGenEnable);
    s.missingFrameReset = f.need(Role::MissingFrameResetMode);
    s.clearQueuePulse = f.need(Role::ClearQueuePulse);
    s.enableQueue = f.need(Role::EnableQueue);
    s.inputDownscaleClear = f.need(Role::InputDownscaleClear);
    s.sequencerClearDownscale = f.need(Role::SequencerClearDownscale);

    // generatorCount was checked by checked() to fit the per-port arrays.
    for (int g = 0; g < config.generatorCount; ++g) {
        s.genClearDownscale[g] = f.need(Role::PulseFormGenClearDownscale, g);
        s.genDownscale[g] = f.need(Role::PulseFormGenDownscale, g);
        s.genPhase[g] = f.need(Role::PulseFormGenDownscalePhase, g);
        s.genDelay[g] = f.need(Role::PulseFormGenDelay, g);
        s.genWidth[g] = f.need(Role::PulseFormGenWidth, g);
    }

    s.minimumPeriod = f.need(Role::GeneratorMinimumPeriod);
    s.maximumReached = f.need(Role::GeneratorMaximumReached);
    s.queueValue = f.need(Role::QueueValue);
    s.queueStatus = f.need(Role::QueueStatus);
    s.queueFullValue = f.need(Role::QueueFullValue);
    s.queueEnabled = f.need(Role::QueueEnabled);
    s.clearOverride = f.need(Role::ClearOverride);
    s.sequencerDownscale = f.need(Role::SequencerDownscale);
    s.sequencerSelectedPulse = f.need(Role::SequencerSelectedPulse);
    s.softwareTrigger = f.need(Role::SoftwareTrigger);

    s.debounce = f.need(Role::TriggerInputDebounce);
    s.inputStatus = f.need(Role::TriggerInputStatus);
    s.cameraTriggerInputStatus = f.need(Role::CameraTriggerInputStatus);
    s.cameraGpiStatus = f.need(Role::CameraGpiStatus);
    s.inputSource = f.need(Role::TriggerInputSource);
    s.inputInvert = f.need(Role::TriggerInputInvert);
    s.inputDownscale = f.need(Role::TriggerInputDownscale);
    s.inputDownscalePhase = f.need(Role::TriggerInputDownscalePhase);
    s.inputBypass = f.need(Role::TriggerInputBypassSource);
    s.inputPulseCount = f.need(Role::InputStatsPulseCount);
    s.inputClearPulses = f.need(Role::InputStatsClearPulses);
    s.inputPeriod = f.need(Role::InputStatsPeriod);
    // The minimum and maximum input period registers and their clear are optional per port, but
    // only as a set.
    s.inputPeriodMax = f.find(Role::InputStatsReadMax);
    s.inputPeriodMin = f.find(Role::InputStatsReadMin);
    s.inputClearMinMax = f.find(Role::InputStatsClearMinMax);
    // Two of the three present, or just one, is a configuration error and is refused.
    if (s.inputPeriodMax.has_value() != s.inputPeriodMin.has_value() ||
        s.inputPeriodMax.has_value() != s.inputClearMinMax.has_value()) {
        throw std::logic_error("trigger: the minimum and maximum input frequency need all three registers");
    }
    return s;
}

// Each key is taken from the cache for the operation's id in the form the value is kept in: Int32
// for selections and counts, Double for rates, times and widths.
TriggerKeys resolveKeys(const TriggerConfig& config, const ComponentContext& context, bool minMaxClear) {
    using Op = Operation;
    const ParameterCache& cache = context.cache;
    const auto i32 = [&](Op op, int instance = 0) {
        // require is called for every id, so an operation missing from the cache is reported here
        // rather than on first use.
        return cache.require(context.idOf(op, instance), CacheForm::Int32);
    };
    const auto dbl = [&](Op op, int instance = 0) {
        return cache.require(context.idOf(op, instance), CacheForm::Double);
    };
    TriggerKeys k{};
    k.areaTriggerMode = i32(Op::AreaTriggerMode);
    k.triggerState = i32(Op::TriggerState);
    k.rate = dbl(Op::TriggerRate);
    k.exceededPeriodLimitsClear = i32(Op::ClearExceededPeriodLimits);
    k.sendSoftwareTrigger = i32(Op::SendSoftwareTrigger);
    k.queueMode = i32(Op::TriggerQueueMode);
    k.debounce = dbl(Op::TriggerInDebounce);
    k.inSource = i32(Op::TriggerInSource);
    k.inPolarity = i32(Op::TriggerInPolarity);
    k.inDownscale = i32(Op::TriggerInDownscale);
    k.inDownscalePhase = i32(Op::TriggerInDownscalePhase);
    k.inBypassSource = i32(Op::TriggerInBypassSource);
    k.inPulseCountClear = i32(Op::ClearTriggerInPulseCount);
    k.multiplyPulses = i32(Op::TriggerMultiplyPulses);
    // Looked up only when some port has the clear register. Otherwise the key keeps its zero from
    // the value-initialisation of k.
    if (minMaxClear) k.inMinMaxClear = i32(Op::ClearTriggerInMinMaxFrequency);
    for (int g = 0; g < config.generatorCount; ++g) {
        k.genDownscale[g] = i32(Op::PulseFormGenDownscale, g);
        k.genPhase[g] = i32(Op::PulseFormGenDownscalePhase, g);
        k.genDelay[g] = dbl(Op::PulseFormGenDelay, g);
        k.genWidth[g] = dbl(Op::PulseFormGenWidth, g);
    }
    k.cameraOutSelect = i32(Op::CameraTriggerOutSource);
    // One cache key per camera output, matching the gpoSource slots of resolvePort.
    for (int g = 0; g < kCameraGpoCount; ++g) k.cameraGpo[g] = i32(Op::CameraGpoSource, g);
    for (int o = 0; o < config.triggerOutputCount; ++o) k.triggerOut[o] = i32(Op::TriggerOutSource, o);
    k.outStatsSource = i32(Op::TriggerOutStatsSource);
    k.outPulseCountClear = i32(Op::ClearTriggerOutPulseCount);
    k.missingFrameClear = i32(Op::ClearMissingFrameResponse);
    return k;
}

// True when a port of the applet has the clear of the minimum and maximum input frequency.
bool anyPortClearsMinMax(const ComponentContext& context) {
    for (int port = 0; port < context.portCount; ++port) {
        // The first port with the register is enough. With no ports, the result is false.
        if (context.findSlot(Role::InputStatsClearMinMax, port)) return true;
    }
    return false;
}

// The configuration, checked before anything is sized by it: the generator and output counts within the
// slots kept per port, and every source code, the parking level's included, fitting the source-select
// register.
const TriggerConfig& checked(const TriggerConfig& config) {
    // The counts size loops over fixed per-port arrays, so a count above the array length would
    // write past them.
    if (config.generatorCount < 1 || config.generatorCount > kMaxPulseFormGenerators ||
        config.triggerOutputCount < 0 || config.triggerOutputCount > kMaxTriggerOutputs) {
        throw std::logic_error("trigger: generator or output count out of range");
    }
    // The width must stay below 32 so that the shift below is defined.
    if (config.sourceCodeBits < 1 || config.sourceCodeBits > 31) {
        throw std::logic_error("trigger: source code width out of range");
    }
    // For example, a width of 4 gives a limit of 16, so codes 0 to 15 fit.
    const std::uint32_t limit = 1u << config.sourceCodeBits;
    bool parkingLevelListed = false;
    for (const OutputSourceRow& row : config.outputSources) {
        // invert is a single bit, so only 0 and 1 are accepted.
        if (row.selectCode >= limit || row.invert > 1) {
            throw std::logic_error("trigger: output source row beyond the select register");
        }
        // The constant level must itself be one of the listed sources; a duplicate of its code is
        // accepted.
        parkingLevelListed = parkingLevelListed || row.selectCode == config.constantLevelCode;
    }
    if (!parkingLevelListed) throw std::logic_error("trigger: the parking level is no output source");
    return config;
}

}  // namespace

TriggerContext::TriggerContext(const ComponentContext& context, const TriggerConfig& cfg)
    : config(checked(cfg)),
      keys(resolveKeys(cfg, context, anyPortClearsMinMax(context))),
      registers_(context.io),
      cache_(context.cache),
      wait_(context.wait) {
    // Node ids are kept here, because the tree nodes exist only once attachTree is given a
    // parameter map.
    nodeIds_.sendSoftwareTrigger = context.idOf(Operation::SendSoftwareTrigger);
    nodeIds_.inDownscale = context.idOf(Operation::TriggerInDownscale);
    nodeIds_.inDownscalePhase = context.idOf(Operation::TriggerInDownscalePhase);
    // The constructor body runs after every member initializer, so cfg has already passed
    // checked() and generatorCount is within the arrays.
    for (int g = 0; g < cfg.generatorCount; ++g) {
        nodeIds_.genDownscale[g] = context.idOf(Operation::PulseFormGenDownscale, g);
        nodeIds_.genPhase[g] = context.idOf(Operation::PulseFormGenDownscalePhase, g);
    }
    // One slot set per port, in port order; a role missing on any port stops construction.
    for (int port = 0; port < context.portCount; ++port) slots_.push_back(resolvePort(cfg, context, port));
    // One empty node set per port, filled by attachTree.
    nodes_.resize(slots_.size());
}

void TriggerContext::attachTree(FgQmWrapper::ParameterMap& map) {
    const int ports = portCount();
    const auto perPort = [&](std::int32_t id) { return nodesPerPort(map, id, ports); };
    // Every port's node set is reset, so nodes absent from this map are left null rather than kept
    // from an earlier map.
    for (TriggerPortNodes& n : nodes_) n = TriggerPortNodes{};
    for (const std::int32_t id : config.accessNodes) {
        const std::vector<ParameterNode*> found = perPort(id);
        // Access nodes are appended in the order of config.accessNodes, so the same index refers
        // to the same parameter on every port.
        for (int port = 0; port < ports; ++port) nodes_[port].access.push_back(found[port]);
    }
    // Stores one node per port into the member given as a pointer-to-member.
    const auto keep = [&](std::int32_t id, ParameterNode* TriggerPortNodes::*member) {
        const std::vector<ParameterNode*> found = perPort(id);
        for (int port = 0; port < ports; ++port) nodes_[port].*member = found[port];
    };
    keep(nodeIds_.sendSoftwareTrigger, &TriggerPortNodes::sendSoftwareTrigger);
    keep(nodeIds_.inDownscale, &TriggerPortNodes::inDownscale);
    keep(nodeIds_.inDownscalePhase, &TriggerPortNodes::inDownscalePhase);
    for (int g = 0; g < config.generatorCount; ++g) {
        // Each generator has its own downscale and phase nodes, looked up per port like the single
        // ones above.
        const std::vector<ParameterNode*> downscale = perPort(nodeIds_.genDownscale[g]);
        const std::vector<ParameterNode*> phase = perPort(nodeIds_.genPhase[g]);
        for (int port = 0; port < ports; ++port) {
            nodes_[port].genDownscale[g] = downscale[port];
            nodes_[port].genPhase[g] = phase[port];
        }
    }
}

void TriggerContext::readInto(int port, std::size_t slot, void* value) {
    // Every trigger register read through this context is read as a 32-bit unsigned value.
    registers_.read(slot, value, port, FG_PARAM_TYPE_UINT32_T);
}

void setNodeAccess(ParameterNode* node, std::int32_t access) {
    // A null node, such as one the map did not have, is passed over.
    if (node != nullptr) node->access = access;
}

void setNodeMinimum(ParameterNode* node, std::uint32_t minimum) {
    // Only the minimum of the node's 32-bit integer value is changed; it is stored as a signed
    // value.
    if (node != nullptr) node->value.int32Value.min = static_cast<std::int32_t>(minimum);
}

// All tables but the statistics sources are the shared ones, so applets differ only in the sources
// they pass in.
TriggerEnumerations sharedTriggerEnumerations(EnumerationTable statsSources) {
    TriggerEnumerations e{};
    e.modes = areaTriggerModeEntries;
    e.modesWithSync = areaTriggerModeWithSyncEntries;
    e.states = triggerStateEntries;
    e.onOff = onOffEntries;
    e.apply = applyEntries;
    e.inputSources = triggerInSourceEntries;
    e.inputPolarities = triggerInPolarityEntries;
    e.statsSources = statsSources;
    return e;
}

}  // namespace tarv::kit
