#include "tarv/kit/components/area_trigger.h"

#include <cstring>

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/components/trigger_timing.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {

constexpr std::uint32_t kSoftwarePulse = 2;
constexpr std::int32_t kQueueOn = 1;
constexpr std::int32_t kAccessReadWrite = 7;
constexpr std::int32_t kAccessReadOnly = 1;
constexpr tarv::framework::WaitDuration kPulseSpacing{0, 80};  // between software trigger pulses

[[noreturn]] void invalid() {
    throw static_cast<int>(FG_ERR_INVALID_PARAMETER);
}

template <class T>
T valueAs(const void* value) {
    T v;
    std::memcpy(&v, value, sizeof v);
    return v;
}

template <class T>
void store(void* out, T v) {
    std::memcpy(out, &v, sizeof v);
}

}  // namespace

AreaTrigger::AreaTrigger(const ComponentContext& context, const TriggerConfig& config)
    : context_(context, config), input_(context_), pulseForms_(context_), outputs_(context_) {}

// ---- modes, states and their transitions ------------------------------------------------------------

std::int32_t AreaTrigger::setMode(int port, std::int32_t mode, bool throwOnError) {
    if (!holdsValue(context_.modeEntries(port), mode)) {
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    std::int32_t& cached = context_.int32(port, context_.keys.areaTriggerMode);
    const std::int32_t old = cached;
    const std::int32_t state = context_.int32(port, context_.keys.triggerState);
    return SetFrame(throwOnError).apply(cached, mode, [&] { transition(port, old, state, mode, state); });
}

std::int32_t AreaTrigger::setState(int port, std::int32_t state, bool throwOnError) {
    if (!holdsValue(context_.config.enumerations.states, state)) {
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    std::int32_t& cached = context_.int32(port, context_.keys.triggerState);
    const std::int32_t old = cached;
    const std::int32_t mode = context_.int32(port, context_.keys.areaTriggerMode);
    return SetFrame(throwOnError).apply(cached, state, [&] { transition(port, mode, old, mode, state); });
}

void AreaTrigger::transition(int port, std::int32_t oldMode, std::int32_t oldState, std::int32_t newMode,
                             std::int32_t newState) {
    for (const TriggerStep step :
         triggerTransitionSteps(context_.config.transitions, oldMode, oldState, newMode, newState))
        runStep(port, step);
    updateAccess(port, newMode);
}

void AreaTrigger::runStep(int port, TriggerStep step) {
    TriggerContext& c = context_;
    const TriggerPortSlots& s = c.slots(port);
    switch (step) {
        case TriggerStep::OutputsOff:
            outputs_.park(port);
            break;
        case TriggerStep::OutputsOn:
            outputs_.reapply(port);
            break;
        case TriggerStep::GeneratorStop:
            stopGenerator(port);
            break;
        case TriggerStep::GeneratorStart:
            startGenerator(port, false);
            break;
        case TriggerStep::QueuedStart:
            startGenerator(port, true);
            break;
        case TriggerStep::ChainClears:
            c.pulse(port, s.missingFrameReset);
            for (int g = 0; g < c.config.generatorCount; ++g) c.pulse(port, s.genClearDownscale[g]);
            break;
        case TriggerStep::InputDownscaleClear:
            c.pulse(port, s.inputDownscaleClear);
            break;
        case TriggerStep::SequencerDownscaleClear:
            c.pulse(port, s.sequencerClearDownscale);
            break;
        case TriggerStep::QueuedRestart:
            for (const TriggerStep part :
                 {TriggerStep::InputDownscaleClear, TriggerStep::QueuedStart,
                  TriggerStep::SequencerDownscaleClear, TriggerStep::ChainClears, TriggerStep::OutputsOn}) {
                runStep(port, part);
            }
            break;
        case TriggerStep::ExternalOn:
        case TriggerStep::ExternalOff:
            c.write(port, s.selectExternal, step == TriggerStep::ExternalOn ? 1 : 0);
            break;
        case TriggerStep::SlaveOn:
        case TriggerStep::SlaveOff:
            // Only the synchronized mode's rows hold these steps, and only ports with a slave mode have it.
            if (s.slaveMode) c.write(port, *s.slaveMode, step == TriggerStep::SlaveOn ? 1 : 0);
            break;
        case TriggerStep::PulseFormsOn:
        case TriggerStep::PulseFormsOff:
            c.write(port, s.pulseFormEnable, step == TriggerStep::PulseFormsOn ? 1 : 0);
            break;
    }
}

void AreaTrigger::stopGenerator(int port) {
    context_.write(port, context_.slots(port).clearQueuePulse, 1);
}

void AreaTrigger::startGenerator(int port, bool queued) {
    const TriggerPortSlots& s = context_.slots(port);
    context_.write(port, s.clearQueuePulse, 1);
    context_.write(port, s.enableQueue, queued ? 1 : 0);
    reapplyRate(port);
    context_.write(port, s.pulseFormEnable, 1);
    context_.write(port, s.clearQueuePulse, 0);
}

void AreaTrigger::reapplyRate(int port) {
    setRate(port, trigger::reapplyRate(context_.real(port, context_.keys.rate)), true);
}

void AreaTrigger::updateAccess(int port, std::int32_t mode) {
    const TriggerPortNodes& nodes = context_.nodes(port);
    for (ParameterNode* node : nodes.access) setNodeAccess(node, kAccessReadWrite);
    if (mode == trigger_mode::kExternal) setNodeAccess(nodes.sendSoftwareTrigger, kAccessReadOnly);
}

void AreaTrigger::updateSoftwareTriggerLimit(int port) {
    const bool queueOn = context_.int32(port, context_.keys.queueMode) == kQueueOn;
    setNodeMaximum(context_.nodes(port).sendSoftwareTrigger, queueOn ? kQueueDepth : 1);
}

// ---- rate, queue, software trigger ------------------------------------------------------------------

std::int32_t AreaTrigger::setRate(int port, double hertz, bool throwOnError) {
    if (!trigger::rateAccepted(hertz)) return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return SetFrame(throwOnError).apply(context_.real(port, context_.keys.rate), hertz, [&] {
        if (!(1000000.0 / hertz > pulseForms_.demandMicros(port))) {
            throw static_cast<int>(FG_ERR_DEPENDENT_CHECK_FAILED);
        }
        context_.write(port, context_.slots(port).minimumPeriod, trigger::minimumPeriodWord(hertz));
    });
}

double AreaTrigger::rate(int port) {
    return trigger::roundTripRate(context_.real(port, context_.keys.rate));
}

std::int32_t AreaTrigger::setQueueMode(int port, std::int32_t mode, bool throwOnError) {
    if (!holdsValue(context_.config.enumerations.onOff, mode)) {
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    const std::int32_t code =
        SetFrame(throwOnError).apply(context_.int32(port, context_.keys.queueMode), mode, [&] {
            if (context_.int32(port, context_.keys.areaTriggerMode) == trigger_mode::kGenerator) return;
            const TriggerPortSlots& s = context_.slots(port);
            const bool on = mode == kQueueOn;
            if (on) {
                reapplyRate(port);
            } else {
                context_.write(port, s.minimumPeriod, kQueueOffPeriod);
            }
            context_.write(port, s.queueFullValue, on ? kQueueDepth : 1);
            context_.write(port, s.queueEnabled, on ? 1 : 0);
        });
    if (code == FG_OK) updateQuietly([&] { updateSoftwareTriggerLimit(port); });
    return code;
}

std::int32_t AreaTrigger::sendSoftwareTrigger(int port, std::uint32_t pulses, bool throwOnError) {
    const bool queueOn = context_.int32(port, context_.keys.queueMode) == kQueueOn;
    if (pulses == 0 || pulses > (queueOn ? kQueueDepth : 1u)) {
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    return SetFrame(throwOnError)
        .apply(context_.int32(port, context_.keys.sendSoftwareTrigger), static_cast<std::int32_t>(pulses),
               [&] {
                   if (context_.int32(port, context_.keys.areaTriggerMode) != trigger_mode::kSoftware) {
                       throw static_cast<int>(FG_ERR_TRIGGER_MODE_NOT_SOFTWARE);
                   }
                   if (context_.int32(port, context_.keys.triggerState) != trigger_state::kActive) {
                       throw static_cast<int>(FG_ERR_TRIGGER_NOT_ACTIVE);
                   }
                   if (!queueOn && softwareTriggerBusy(port) == 1) {
                       throw static_cast<int>(FG_ERR_SOFTWARE_TRIGGER_BUSY);
                   }
                   const std::size_t slot = context_.slots(port).softwareTrigger;
                   for (std::uint32_t i = 0; i < pulses; ++i) {
                       context_.write(port, slot, kSoftwarePulse);
                       context_.busyWait(kPulseSpacing);
                   }
               });
}

std::int32_t AreaTrigger::clearExceededPeriodLimits(int port, std::int32_t value, bool throwOnError) {
    if (!holdsValue(context_.config.enumerations.apply, value)) {
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    return SetFrame(throwOnError)
        .apply(context_.int32(port, context_.keys.exceededPeriodLimitsClear), value,
               [&] { context_.pulse(port, context_.slots(port).clearOverride); });
}

// ---- status -----------------------------------------------------------------------------------------

std::uint32_t AreaTrigger::softwareTriggerBusy(int port) {
    if (context_.int32(port, context_.keys.areaTriggerMode) != trigger_mode::kSoftware) return 0;
    const TriggerPortSlots& s = context_.slots(port);
    const std::uint32_t generator = context_.read32(port, s.maximumReached);
    const std::uint32_t queued = context_.read32(port, s.queueValue);
    return generator == 0 || queued != 0 ? 1 : 0;
}

std::uint32_t AreaTrigger::queueFillLevel(int port) {
    const std::int32_t mode = context_.int32(port, context_.keys.areaTriggerMode);
    if (mode == trigger_mode::kGenerator || mode == trigger_mode::kSynchronized ||
        context_.int32(port, context_.keys.triggerState) == trigger_state::kAsyncStop) {
        return 0;
    }
    const TriggerPortSlots& s = context_.slots(port);
    const std::uint64_t status = context_.read64(port, s.queueStatus);
    if ((status >> (3 * port + 1)) & 1u) return kQueueDepth;
    const std::uint32_t queued = context_.read32(port, s.queueValue);
    if (queued != 0) return queued;
    return context_.read32(port, s.maximumReached) == 0 ? 1 : 0;
}

std::uint32_t AreaTrigger::softwareTriggerQueueFillLevel(int port) {
    if (context_.int32(port, context_.keys.areaTriggerMode) != trigger_mode::kSoftware) return 0;
    return context_.uint32(port, context_.keys.multiplyPulses) * queueFillLevel(port);
}

std::uint32_t AreaTrigger::exceededPeriodLimits(int port) {
    const std::int32_t mode = context_.int32(port, context_.keys.areaTriggerMode);
    if (mode == trigger_mode::kGenerator || mode == trigger_mode::kSynchronized) return 0;
    const std::uint64_t status = context_.read64(port, context_.slots(port).queueStatus);
    return static_cast<std::uint32_t>((status >> (3 * port)) & 1u);
}

// ---- operations ---------------------------------------------------------------------------------------

namespace {
constexpr Operation kOperations[] = {
    Operation::AreaTriggerMode,
    Operation::TriggerState,
    Operation::TriggerRate,
    Operation::ExceededPeriodLimits,
    Operation::ClearExceededPeriodLimits,
    Operation::TriggerInDebounce,
    Operation::DigitalInputs,
    Operation::CameraTriggerInput,
    Operation::CameraGpiInputs,
    Operation::TriggerInSource,
    Operation::TriggerInPolarity,
    Operation::TriggerInDownscale,
    Operation::TriggerInDownscalePhase,
    Operation::TriggerInBypassSource,
    Operation::SendSoftwareTrigger,
    Operation::SoftwareTriggerBusy,
    Operation::SoftwareTriggerQueueFillLevel,
    Operation::TriggerInPulseCount,
    Operation::ClearTriggerInPulseCount,
    Operation::TriggerInFrequency,
    Operation::TriggerMultiplyPulses,
    Operation::TriggerQueueMode,
    Operation::TriggerQueueFillLevel,
    Operation::PulseFormGenDownscale,
    Operation::PulseFormGenDownscalePhase,
    Operation::PulseFormGenDelay,
    Operation::PulseFormGenWidth,
    Operation::CameraTriggerOutSource,
    Operation::CameraGpoSource,
    Operation::TriggerOutSource,
    Operation::TriggerOutStatsSource,
    Operation::TriggerOutPulseCount,
    Operation::ClearTriggerOutPulseCount,
    Operation::MissingFrameResponse,
    Operation::ClearMissingFrameResponse,
};

// The number of instances of a family operation; 1 for the others.
int instanceCount(Operation operation, const TriggerConfig& config) {
    switch (operation) {
        case Operation::PulseFormGenDownscale:
        case Operation::PulseFormGenDownscalePhase:
        case Operation::PulseFormGenDelay:
        case Operation::PulseFormGenWidth:
            return config.generatorCount;
        case Operation::CameraGpoSource:
            return kCameraGpoCount;
        case Operation::TriggerOutSource:
            return config.triggerOutputCount;
        default:
            return 1;
    }
}
}  // namespace

Table<Operation> AreaTrigger::operationList() {
    return kOperations;
}

// What each value must be whatever the other values are (downscales against their phases, pulse forms
// against the trigger period and the software trigger against the queue mode are partner checks).
std::optional<std::int32_t> AreaTrigger::checkValue(Operation operation, const SetCall& call) const {
    const int port = call.port;
    if (port < 0 || port >= context_.portCount() || call.instance < 0 ||
        call.instance >= instanceCount(operation, context_.config)) {
        return FG_ERR_INVALID_PARAMETER;
    }
    const TriggerEnumerations& e = context_.config.enumerations;
    const std::int32_t i32 = call.value.int32;
    const auto u32 = static_cast<std::uint32_t>(i32);
    const double real = call.value.real;
    switch (operation) {
        case Operation::AreaTriggerMode:
            return valueCheckCode(holdsValue(context_.modeEntries(port), i32));
        case Operation::TriggerState:
            return valueCheckCode(holdsValue(e.states, i32));
        case Operation::TriggerRate:
            return valueCheckCode(trigger::rateAccepted(real));
        case Operation::ClearExceededPeriodLimits:
        case Operation::ClearTriggerInPulseCount:
        case Operation::ClearTriggerOutPulseCount:
        case Operation::ClearMissingFrameResponse:
            return valueCheckCode(holdsValue(e.apply, i32));
        case Operation::TriggerQueueMode:
            return valueCheckCode(holdsValue(e.onOff, i32));
        case Operation::SendSoftwareTrigger:
            return valueCheckCode(u32 >= 1 && u32 <= kQueueDepth);
        case Operation::TriggerInDebounce:
            return valueCheckCode(trigger::debounceAccepted(real));
        case Operation::TriggerInSource:
        case Operation::TriggerInBypassSource:
            return valueCheckCode(holdsValue(e.inputSources, i32));
        case Operation::TriggerInPolarity:
            return valueCheckCode(holdsValue(e.inputPolarities, i32));
        case Operation::TriggerInDownscale:
            return valueCheckCode(u32 >= 1 && u32 <= TriggerInput::kMaximumDownscale);
        case Operation::TriggerInDownscalePhase:
            return valueCheckCode(u32 < TriggerInput::kMaximumDownscale);
        case Operation::TriggerMultiplyPulses:
            return valueCheckCode(TriggerInput::multiplyPulsesAccepted(i32));
        case Operation::PulseFormGenDownscale:
            return valueCheckCode(u32 >= 1 && u32 <= PulseFormGenerators::kMaximumDownscale);
        case Operation::PulseFormGenDownscalePhase:
            return valueCheckCode(u32 < PulseFormGenerators::kMaximumDownscale);
        case Operation::PulseFormGenDelay:
            return valueCheckCode(PulseFormGenerators::delayTicks(real).has_value());
        case Operation::PulseFormGenWidth:
            return valueCheckCode(pulseForms_.widthTicks(call.instance, real).has_value());
        case Operation::CameraTriggerOutSource:
        case Operation::CameraGpoSource:
        case Operation::TriggerOutSource:
            return valueCheckCode(findOutputSource(context_.config, i32) != nullptr);
        case Operation::TriggerOutStatsSource:
            return valueCheckCode(holdsValue(e.statsSources, i32));
        default:
            return std::nullopt;
    }
}

std::int32_t AreaTrigger::set(Operation operation, const SetCall& call) {
    const int port = call.port;
    if (port < 0 || port >= context_.portCount() || call.instance < 0 ||
        call.instance >= instanceCount(operation, context_.config)) {
        invalid();
    }
    const bool t = call.throwOnError;
    const std::int32_t i32 = call.value.int32;
    const auto u32 = static_cast<std::uint32_t>(i32);
    const double real = call.value.real;
    switch (operation) {
        case Operation::AreaTriggerMode:
            return setMode(port, i32, t);
        case Operation::TriggerState:
            return setState(port, i32, t);
        case Operation::TriggerRate:
            return setRate(port, real, t);
        case Operation::ClearExceededPeriodLimits:
            return clearExceededPeriodLimits(port, i32, t);
        case Operation::TriggerQueueMode:
            return setQueueMode(port, i32, t);
        case Operation::SendSoftwareTrigger:
            return sendSoftwareTrigger(port, u32, t);
        case Operation::TriggerInDebounce:
            return input_.setDebounce(port, real, t);
        case Operation::TriggerInSource:
            return input_.setSource(port, i32, t);
        case Operation::TriggerInPolarity:
            return input_.setPolarity(port, i32, t);
        case Operation::TriggerInBypassSource:
            return input_.setBypassSource(port, i32, t);
        case Operation::TriggerInDownscale:
            return input_.setDownscale(port, u32, t);
        case Operation::TriggerInDownscalePhase:
            return input_.setPhase(port, u32, t);
        case Operation::ClearTriggerInPulseCount:
            return input_.clearPulseCount(port, i32, t);
        case Operation::TriggerMultiplyPulses:
            return input_.setMultiplyPulses(port, i32, t);
        case Operation::CameraTriggerOutSource:
            return outputs_.setCameraTrigger(port, i32, t);
        case Operation::TriggerOutStatsSource:
            return outputs_.setStatsSource(port, i32, t);
        case Operation::ClearTriggerOutPulseCount:
            return outputs_.clearPulseCount(port, i32, t);
        case Operation::ClearMissingFrameResponse:
            return outputs_.clearMissingFrame(port, i32, t);
        default:
            return setInstance(operation, call);
    }
}

std::int32_t AreaTrigger::setInstance(Operation operation, const SetCall& call) {
    const int port = call.port;
    const int k = call.instance;
    const bool t = call.throwOnError;
    const auto u32 = static_cast<std::uint32_t>(call.value.int32);
    switch (operation) {
        case Operation::PulseFormGenDownscale:
            return pulseForms_.setDownscale(port, k, u32, t);
        case Operation::PulseFormGenDownscalePhase:
            return pulseForms_.setPhase(port, k, u32, t);
        case Operation::PulseFormGenDelay:
            return pulseForms_.setDelay(port, k, call.value.real, t);
        case Operation::PulseFormGenWidth:
            return pulseForms_.setWidth(port, k, call.value.real, t);
        case Operation::CameraGpoSource:
            return outputs_.setGpo(port, k, call.value.int32, t);
        case Operation::TriggerOutSource:
            return outputs_.setTriggerOut(port, k, call.value.int32, t);
        default:
            invalid();  // read-only or not a trigger operation
    }
}

void AreaTrigger::get(Operation operation, const GetCall& call) {
    const int port = call.port;
    void* value = call.value;
    if (value == nullptr || port < 0 || port >= context_.portCount() || call.instance < 0 ||
        call.instance >= instanceCount(operation, context_.config)) {
        invalid();
    }
    const TriggerKeys& k = context_.keys;
    const auto cached = [&](CacheKey key) { store(value, context_.int32(port, key)); };
    switch (operation) {
        case Operation::AreaTriggerMode:
            return cached(k.areaTriggerMode);
        case Operation::TriggerState:
            return cached(k.triggerState);
        case Operation::TriggerRate:
            return store(value, rate(port));
        case Operation::ExceededPeriodLimits:
            return store(value, exceededPeriodLimits(port));
        case Operation::ClearExceededPeriodLimits:
            return cached(k.exceededPeriodLimitsClear);
        case Operation::TriggerQueueMode:
            return cached(k.queueMode);
        case Operation::TriggerQueueFillLevel:
            return store(value, queueFillLevel(port));
        case Operation::SendSoftwareTrigger:
            return cached(k.sendSoftwareTrigger);
        case Operation::SoftwareTriggerBusy:
            return store(value, softwareTriggerBusy(port));
        case Operation::SoftwareTriggerQueueFillLevel:
            return store(value, softwareTriggerQueueFillLevel(port));
        case Operation::TriggerInDebounce:
            return store(value, input_.debounce(port));
        case Operation::DigitalInputs:
            return input_.readDigitalInputs(port, value);
        case Operation::CameraTriggerInput:
            return input_.readCameraTriggerInput(port, value);
        case Operation::CameraGpiInputs:
            return input_.readCameraGpiInputs(port, value);
        case Operation::TriggerInSource:
            return cached(k.inSource);
        case Operation::TriggerInPolarity:
            return cached(k.inPolarity);
        case Operation::TriggerInBypassSource:
            return cached(k.inBypassSource);
        case Operation::TriggerInDownscale:
            return cached(k.inDownscale);
        case Operation::TriggerInDownscalePhase:
            return cached(k.inDownscalePhase);
        case Operation::TriggerInPulseCount:
            return input_.readPulseCount(port, value);
        case Operation::ClearTriggerInPulseCount:
            return cached(k.inPulseCountClear);
        case Operation::TriggerInFrequency:
            return store(value, input_.frequency(port));
        case Operation::TriggerMultiplyPulses:
            return cached(k.multiplyPulses);
        case Operation::CameraTriggerOutSource:
            return cached(k.cameraOutSelect);
        case Operation::TriggerOutStatsSource:
            return cached(k.outStatsSource);
        case Operation::TriggerOutPulseCount:
            return outputs_.readPulseCount(port, value);
        case Operation::ClearTriggerOutPulseCount:
            return cached(k.outPulseCountClear);
        case Operation::MissingFrameResponse:
            return store(value, outputs_.missingFrame(port));
        case Operation::ClearMissingFrameResponse:
            return cached(k.missingFrameClear);
        default:
            return getInstance(operation, call);
    }
}

void AreaTrigger::getInstance(Operation operation, const GetCall& call) {
    const int port = call.port;
    const int i = call.instance;
    const TriggerKeys& k = context_.keys;
    switch (operation) {
        case Operation::PulseFormGenDownscale:
            return store(call.value, context_.int32(port, k.genDownscale[i]));
        case Operation::PulseFormGenDownscalePhase:
            return store(call.value, context_.int32(port, k.genPhase[i]));
        case Operation::PulseFormGenDelay:
            return store(call.value, pulseForms_.delay(port, i));
        case Operation::PulseFormGenWidth:
            return store(call.value, pulseForms_.width(port, i));
        case Operation::CameraGpoSource:
            return store(call.value, context_.int32(port, k.cameraGpo[i]));
        case Operation::TriggerOutSource:
            return store(call.value, context_.int32(port, k.triggerOut[i]));
        default:
            invalid();
    }
}

}  // namespace tarv::kit
