#include "tarv/kit/components/trigger_context.h"

#include <stdexcept>
#include <string>

#include "tarv/abi/errors.h"
#include "tarv/abi/value_types.h"
#include "tarv/kit/components/component_support.h"

namespace tarv::kit {

namespace {

using Role = RegisterRole;

// The port's slots by role; std::logic_error for a role the register list lacks.
TriggerPortSlots resolvePort(const TriggerConfig& config, const RegisterTable& table, int port) {
    const struct {
        const RegisterTable& table;
        int port;
        std::size_t need(Role role, int instance = 0) const {
            return requireSlot(table, role, port, instance);
        }
        std::optional<std::size_t> find(Role role) const { return table.slotOf(role, port); }
    } f{table, port};
    TriggerPortSlots s{};
    for (int k = 0; k < kCameraGpoCount; ++k) {
        s.gpoSource[k] = f.need(Role::CameraGpoSource, k);
        s.gpoInvert[k] = f.need(Role::CameraGpoInvert, k);
    }
    s.cameraTriggerSource = f.need(Role::CameraTriggerOutSource);
    s.cameraTriggerInvert = f.need(Role::CameraTriggerOutInvert);
    for (int k = 0; k < config.triggerOutputCount; ++k) {
        s.triggerOutSource[k] = f.need(Role::TriggerOutSource, k);
        s.triggerOutInvert[k] = f.need(Role::TriggerOutInvert, k);
    }
    s.outStatsSource = f.need(Role::OutputStatsSource);
    s.outPulseCount = f.need(Role::OutputStatsPulseCount);
    s.outClearPulses = f.need(Role::OutputStatsClearPulses);
    s.clearMissingFrame = f.need(Role::ClearMissingFrame);

    s.slaveMode = f.find(Role::TriggerSlaveMode);
    s.selectExternal = f.need(Role::TriggerSelectExternal);
    s.pulseFormEnable = f.need(Role::PulseFormGenEnable);
    s.missingFrameReset = f.need(Role::MissingFrameResetMode);
    s.clearQueuePulse = f.need(Role::ClearQueuePulse);
    s.enableQueue = f.need(Role::EnableQueue);
    s.inputDownscaleClear = f.need(Role::InputDownscaleClear);
    s.sequencerClearDownscale = f.need(Role::SequencerClearDownscale);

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
    return s;
}

TriggerKeys resolveKeys(const TriggerConfig& config, const ParameterCache& cache) {
    const TriggerParameterIds& id = config.ids;
    const auto i32 = [&](std::int32_t parameter) { return cache.require(parameter, CacheForm::Int32); };
    const auto dbl = [&](std::int32_t parameter) { return cache.require(parameter, CacheForm::Double); };
    TriggerKeys k{};
    k.areaTriggerMode = i32(id.areaTriggerMode);
    k.triggerState = i32(id.triggerState);
    k.rate = dbl(id.rate);
    k.exceededPeriodLimitsClear = i32(id.exceededPeriodLimitsClear);
    k.sendSoftwareTrigger = i32(id.sendSoftwareTrigger);
    k.queueMode = i32(id.queueMode);
    k.debounce = dbl(id.debounce);
    k.inSource = i32(id.inSource);
    k.inPolarity = i32(id.inPolarity);
    k.inDownscale = i32(id.inDownscale);
    k.inDownscalePhase = i32(id.inDownscalePhase);
    k.inBypassSource = i32(id.inBypassSource);
    k.inPulseCountClear = i32(id.inPulseCountClear);
    k.multiplyPulses = i32(id.multiplyPulses);
    for (int g = 0; g < config.generatorCount; ++g) {
        k.genDownscale[g] = i32(id.genDownscale[g]);
        k.genPhase[g] = i32(id.genPhase[g]);
        k.genDelay[g] = dbl(id.genDelay[g]);
        k.genWidth[g] = dbl(id.genWidth[g]);
    }
    k.cameraOutSelect = i32(id.cameraOutSelect);
    for (int g = 0; g < kCameraGpoCount; ++g) k.cameraGpo[g] = i32(id.cameraGpo[g]);
    for (int o = 0; o < config.triggerOutputCount; ++o) k.triggerOut[o] = i32(id.triggerOut[o]);
    k.outStatsSource = i32(id.outStatsSource);
    k.outPulseCountClear = i32(id.outPulseCountClear);
    k.missingFrameClear = i32(id.missingFrameClear);
    return k;
}

}  // namespace

void AppletRegisterAccess::write(std::size_t slot, std::uint32_t value, int port) {
    writeRegisterWord(applet_, slot, value, port);
}

void AppletRegisterAccess::read(std::size_t slot, void* value, int port) {
    applet_.getRegisterSlot(slot, value, port, FG_PARAM_TYPE_UINT32_T, true);
}

TriggerContext::TriggerContext(const TriggerConfig& cfg, Table<RegisterRow> list, TriggerRegisters& registers,
                               ParameterCache& cache, BusyWaitFunction wait)
    : config(cfg), keys(resolveKeys(cfg, cache)), registers_(registers), cache_(cache), wait_(wait) {
    if (cfg.generatorCount < 1 || cfg.generatorCount > kMaxPulseFormGenerators ||
        cfg.triggerOutputCount < 0 || cfg.triggerOutputCount > kMaxTriggerOutputs) {
        throw std::logic_error("trigger: generator or output count out of range");
    }
    const RegisterTable table(list);
    for (int port = 0; port < cache.portCount(); ++port) slots_.push_back(resolvePort(cfg, table, port));
    nodes_.resize(slots_.size());
}

void TriggerContext::attachTree(FgQmWrapper::ParameterMap& map) {
    const int ports = portCount();
    const auto perPort = [&](std::int32_t id) { return nodesPerPort(map, id, ports); };
    for (TriggerPortNodes& n : nodes_) n = TriggerPortNodes{};
    for (const std::int32_t id : config.accessNodes) {
        const std::vector<ParameterNode*> found = perPort(id);
        for (int port = 0; port < ports; ++port) nodes_[port].access.push_back(found[port]);
    }
    const auto keep = [&](std::int32_t id, ParameterNode* TriggerPortNodes::*member) {
        const std::vector<ParameterNode*> found = perPort(id);
        for (int port = 0; port < ports; ++port) nodes_[port].*member = found[port];
    };
    keep(config.ids.sendSoftwareTrigger, &TriggerPortNodes::sendSoftwareTrigger);
    keep(config.ids.inDownscale, &TriggerPortNodes::inDownscale);
    keep(config.ids.inDownscalePhase, &TriggerPortNodes::inDownscalePhase);
    for (int g = 0; g < config.generatorCount; ++g) {
        const std::vector<ParameterNode*> downscale = perPort(config.ids.genDownscale[g]);
        const std::vector<ParameterNode*> phase = perPort(config.ids.genPhase[g]);
        for (int port = 0; port < ports; ++port) {
            nodes_[port].genDownscale[g] = downscale[port];
            nodes_[port].genPhase[g] = phase[port];
        }
    }
}

std::uint32_t TriggerContext::read32(int port, std::size_t slot) {
    std::uint32_t value = 0;
    registers_.read(slot, &value, port);
    return value;
}

std::uint64_t TriggerContext::read64(int port, std::size_t slot) {
    std::uint64_t value = 0;
    registers_.read(slot, &value, port);
    return value;
}

void setNodeAccess(ParameterNode* node, std::int32_t access) {
    if (node != nullptr) node->access = access;
}

void setNodeMinimum(ParameterNode* node, std::uint32_t minimum) {
    if (node != nullptr) node->value.int32Value.min = static_cast<std::int32_t>(minimum);
}

}  // namespace tarv::kit
