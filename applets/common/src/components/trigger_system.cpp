/*
 * Provides the per-port area trigger: AreaTrigger owns a TriggerContext and the input, pulse-form
 * and output components built on it, and dispatches set and get Operations whose values arrive
 * through untyped pointers. Mode and state changes are turned into a list of TriggerSteps, run in
 * order, after which node access is reset for the new mode. Rate, queue mode, software triggering
 * and the queue status readouts are handled here directly. The applet constructor builds an
 * AppletTriggerRegisters adapter that routes slot reads and writes through the applet. The other
 * constructor takes caller-owned registers, cache, nodes and wait function.
 */
#include "tarv/kit/components/trigger_system.h"

#include <cstring>

#include "tarv/abi/errors.h"
#include "tarv/kit/components/trigger_timing.h"

namespace tarv::kit {

namespace {

// Value written to the one-shot clear slots of the chain, input, sequencer and period-limit logic.
constexpr std::uint32_t kClearCommand = 2;
constexpr std::uint32_t kSoftwarePulse = 2;
constexpr std::int32_t kQueueOn = 1;
// Access codes passed to setAccess: full access for every trigger node, read-only for the software
// trigger node in external mode.
constexpr std::int32_t kAccessReadWrite = 7;
constexpr std::int32_t kAccessReadOnly = 1;
constexpr tarv::framework::WaitDuration kPulseSpacing{0, 80};  // between software trigger pulses
// Value type passed with every register slot access made by the applet adapter.
constexpr std::int32_t kValueTypeUInt32 = 2;

// Errors in this file are thrown as plain ints holding FG error codes, as the setters below do
// too.
[[noreturn]] void invalid() {
    throw static_cast<int>(FG_ERR_INVALID_PARAMETER);
}

template <class T>
T valueAs(const void* value) {
    // memcpy reads exactly sizeof(T) bytes from the caller's buffer, whatever its alignment. The
    // buffer must be at least that large for the operation being set.
    T v;
    std::memcpy(&v, value, sizeof v);
    return v;
}

template <class T>
void store(void* out, T v) {
    // The size written depends on the operation: double for rate, debounce, frequency, delay and
    // width, and 32-bit integers for the rest.
    std::memcpy(out, &v, sizeof v);
}

}  // namespace

void AppletTriggerRegisters::write(std::size_t slot, std::uint32_t value, int port) {
    // The value is copied into a local first, so its address can be passed as the slot buffer.
    applet_.setRegisterSlot(slot, &value, port, kValueTypeUInt32, true);
}

void AppletTriggerRegisters::read(std::size_t slot, void* value, int port) {
    applet_.getRegisterSlot(slot, value, port, kValueTypeUInt32, true);
}

// The register adapter is created here and handed by reference to context_. The three components
// take context_, so they share its cache, slots and register access.
AreaTrigger::AreaTrigger(const TriggerConfig& config, AppletObject& applet)
    : appletRegisters_(std::make_unique<AppletTriggerRegisters>(applet)),
      context_(config, applet.tables().registers, *appletRegisters_, applet.cache(), applet.parameterMap()),
      input_(context_),
      pulseForms_(context_),
      outputs_(context_) {}

// No adapter is created here. The caller owns the registers, cache and nodes, and supplies the
// busy-wait function used between software pulses.
AreaTrigger::AreaTrigger(const TriggerConfig& config, Table<RegisterRow> registerList,
                         TriggerRegisters& registers, ParameterCache& cache, FgQmWrapper::ParameterMap& nodes,
                         BusyWaitFunction wait)
    : context_(config, registerList, registers, cache, nodes, wait),
      input_(context_),
      pulseForms_(context_),
      outputs_(context_) {}

// ---- modes, states and their transitions ------------------------------------------------------------

bool AreaTrigger::setMode(int port, std::int32_t mode, bool throwOnError) {
    // Modes are checked against the entries for this port, so ports can differ in which modes they
    // allow.
    if (!enumerationHolds(context_.modeEntries(port), mode)) {
        return refuseValue(FG_ERR_VALUE_OUT_OF_RANGE, throwOnError);
    }
    std::int32_t& cached = context_.int32(port, context_.keys.areaTriggerMode);
    // The old mode is captured before cacheThenApply replaces the cached entry. The unchanged
    // state is passed as both old and new state.
    const std::int32_t old = cached;
    const std::int32_t state = context_.int32(port, context_.keys.triggerState);
    return cacheThenApply(cached, mode, throwOnError, [&] { transition(port, old, state, mode, state); });
}

bool AreaTrigger::setState(int port, std::int32_t state, bool throwOnError) {
    if (!enumerationHolds(context_.config.enumerations.states, state)) {
        return refuseValue(FG_ERR_VALUE_OUT_OF_RANGE, throwOnError);
    }
    std::int32_t& cached = context_.int32(port, context_.keys.triggerState);
    // The old state is saved the same way. Here the mode is passed unchanged on both sides of the
    // transition.
    const std::int32_t old = cached;
    const std::int32_t mode = context_.int32(port, context_.keys.areaTriggerMode);
    return cacheThenApply(cached, state, throwOnError, [&] { transition(port, mode, old, mode, state); });
}

void AreaTrigger::transition(int port, std::int32_t oldMode, std::int32_t oldState, std::int32_t newMode,
                             std::int32_t newState) {
    // The step list comes from triggerTransitionSteps for the old and new mode/state pair, and the
    // steps run in that order.
    for (const TriggerStep step : triggerTransitionSteps(oldMode, oldState, newMode, newState))
        runStep(port, step);
    // Access is reset after every transition, even when the step list is empty.
    updateAccess(port, newMode);
}

void AreaTrigger::runStep(int port, TriggerStep step) {
    TriggerContext& c = context_;
    const TriggerPortSlots& s = c.slots(port);
    switch (step) {
        case TriggerStep::OutputsOff:
            // Parking keeps the cached selections, so OutputsOn can restore them through reapply.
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
            // Clears the missing-frame logic and every configured generator's downscale counter,
            // up to generatorCount.
            c.write(port, s.missingFrameReset, kClearCommand);
            for (int g = 0; g < c.config.generatorCount; ++g)
                c.write(port, s.genClearDownscale[g], kClearCommand);
            break;
        case TriggerStep::InputDownscaleClear:
            c.write(port, s.inputDownscaleClear, kClearCommand);
            break;
        case TriggerStep::SequencerDownscaleClear:
            c.write(port, s.sequencerClearDownscale, kClearCommand);
            break;
        case TriggerStep::QueuedRestart:
            // Runs a fixed sequence of simpler steps. None of them is QueuedRestart, so the
            // recursion goes only one level deep.
            for (const TriggerStep part :
                 {TriggerStep::InputDownscaleClear, TriggerStep::QueuedStart,
                  TriggerStep::SequencerDownscaleClear, TriggerStep::ChainClears, TriggerStep::OutputsOn}) {
                runStep(port, part);
            }
            break;
        case TriggerStep::ExternalOn:
        case TriggerStep::ExternalOff:
            // Paired steps share one slot and write 1 for the On step and 0 for the Off step.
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
    // Stopping holds the queue clear at 1. startGenerator writes it back to 0 as its final write.
    context_.write(port, context_.slots(port).clearQueuePulse, 1);
}

void AreaTrigger::startGenerator(int port, bool queued) {
    const TriggerPortSlots& s = context_.slots(port);
    // Clear is raised first and released last, so the queue enable, the rate and the pulse-form
    // enable are all written while the queue is held clear.
    context_.write(port, s.clearQueuePulse, 1);
    context_.write(port, s.enableQueue, queued ? 1 : 0);
    reapplyRate(port);
    context_.write(port, s.pulseFormEnable, 1);
    context_.write(port, s.clearQueuePulse, 0);
}

void AreaTrigger::reapplyRate(int port) {
    // The cached rate goes through trigger::reapplyRate and setRate with throwOnError true. A rate
    // the pulse forms no longer allow therefore throws out of the transition step.
    setRate(port, trigger::reapplyRate(context_.real(port, context_.keys.rate)), true);
}

void AreaTrigger::updateAccess(int port, std::int32_t mode) {
    // Every access node from the config is made read-write first. Leaving external mode therefore
    // gives the software trigger node full access again.
    for (const std::int32_t id : context_.config.accessNodes) context_.setAccess(port, id, kAccessReadWrite);
    if (mode == trigger_mode::kExternal) {
        context_.setAccess(port, context_.config.ids.sendSoftwareTrigger, kAccessReadOnly);
    }
}

// ---- rate, queue, software trigger ------------------------------------------------------------------

bool AreaTrigger::setRate(int port, double hertz, bool throwOnError) {
    // The range check runs before caching. The dependency check below runs inside the apply
    // lambda.
    if (!trigger::rateAccepted(hertz)) return refuseValue(FG_ERR_VALUE_OUT_OF_RANGE, throwOnError);
    return cacheThenApply(context_.real(port, context_.keys.rate), hertz, throwOnError, [&] {
        // The trigger period in microseconds must be strictly greater than what the pulse forms
        // demand. At 1000 Hz the period is 1000 µs, so a demand of 1000 µs or more fails with
        // FG_ERR_DEPENDENT_CHECK_FAILED.
        if (!(1000000.0 / hertz > pulseForms_.demandMicros(port))) {
            throw static_cast<int>(FG_ERR_DEPENDENT_CHECK_FAILED);
        }
        context_.write(port, context_.slots(port).minimumPeriod, trigger::minimumPeriodWord(hertz));
    });
}

double AreaTrigger::rate(int port) {
    // Reports the cached rate after a trigger::roundTripRate conversion, not a register value.
    return trigger::roundTripRate(context_.real(port, context_.keys.rate));
}

bool AreaTrigger::setQueueMode(int port, std::int32_t mode, bool throwOnError) {
    if (!enumerationHolds(context_.config.enumerations.onOff, mode)) {
        return refuseValue(FG_ERR_VALUE_OUT_OF_RANGE, throwOnError);
    }
    const bool applied =
        cacheThenApply(context_.int32(port, context_.keys.queueMode), mode, throwOnError, [&] {
            // In generator mode the queue mode is only cached, and the queue registers are left
            // unchanged.
            if (context_.int32(port, context_.keys.areaTriggerMode) == trigger_mode::kGenerator) return;
            const TriggerPortSlots& s = context_.slots(port);
            const bool on = mode == kQueueOn;
            if (on) {
                reapplyRate(port);
            } else {
                // With the queue off, the minimum period is forced to kQueueOffPeriod and the full
                // level drops to 1. With it on, the cached rate is written again and the full
                // level is kQueueDepth.
                context_.write(port, s.minimumPeriod, kQueueOffPeriod);
            }
            context_.write(port, s.queueFullValue, on ? kQueueDepth : 1);
            context_.write(port, s.queueEnabled, on ? 1 : 0);
        });
    if (applied) {
        // Runs only after a successful apply. It keeps the software trigger node's maximum equal
        // to the pulse limit sendSoftwareTrigger enforces.
        context_.setIntMaximum(port, context_.config.ids.sendSoftwareTrigger,
                               mode == kQueueOn ? kQueueDepth : 1);
    }
    return applied;
}

bool AreaTrigger::sendSoftwareTrigger(int port, std::uint32_t pulses, bool throwOnError) {
    const bool queueOn = context_.int32(port, context_.keys.queueMode) == kQueueOn;
    // Allowed counts are 1 to kQueueDepth with the queue on and exactly 1 with it off. For
    // example, a count of 2 is refused with the queue off.
    if (pulses == 0 || pulses > (queueOn ? kQueueDepth : 1u)) {
        return refuseValue(FG_ERR_VALUE_OUT_OF_RANGE, throwOnError);
    }
    return cacheThenApply(
        context_.int32(port, context_.keys.sendSoftwareTrigger), static_cast<std::int32_t>(pulses),
        throwOnError, [&] {
            // These checks run inside the apply lambda, after the range check. The order is
            // software mode, then active state, then busy, which is checked only without the
            // queue.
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
            // Each pulse is written separately, with a busy wait of kPulseSpacing after each,
            // including the last.
            for (std::uint32_t i = 0; i < pulses; ++i) {
                context_.write(port, slot, kSoftwarePulse);
                context_.busyWait(kPulseSpacing);
            }
        });
}

bool AreaTrigger::clearExceededPeriodLimits(int port, std::int32_t value, bool throwOnError) {
    if (!enumerationHolds(context_.config.enumerations.apply, value)) {
        return refuseValue(FG_ERR_VALUE_OUT_OF_RANGE, throwOnError);
    }
    return cacheThenApply(context_.int32(port, context_.keys.exceededPeriodLimitsClear), value, throwOnError,
                          [&] { context_.write(port, context_.slots(port).clearOverride, kClearCommand); });
}

// ---- status -----------------------------------------------------------------------------------------

std::uint32_t AreaTrigger::softwareTriggerBusy(int port) {
    // Outside software mode the trigger never reports busy. Inside it, the trigger is busy while
    // maximumReached reads 0 or the queue holds pulses.
    if (context_.int32(port, context_.keys.areaTriggerMode) != trigger_mode::kSoftware) return 0;
    const TriggerPortSlots& s = context_.slots(port);
    const std::uint32_t generator = context_.read32(port, s.maximumReached);
    const std::uint32_t queued = context_.read32(port, s.queueValue);
    return generator == 0 || queued != 0 ? 1 : 0;
}

std::uint32_t AreaTrigger::queueFillLevel(int port) {
    const std::int32_t mode = context_.int32(port, context_.keys.areaTriggerMode);
    // Generator and synchronized modes, and the async-stop state, report an empty queue without
    // reading hardware.
    if (mode == trigger_mode::kGenerator || mode == trigger_mode::kSynchronized ||
        context_.int32(port, context_.keys.triggerState) == trigger_state::kAsyncStop) {
        return 0;
    }
    const TriggerPortSlots& s = context_.slots(port);
    const std::uint64_t status = context_.read64(port, s.queueStatus);
    // Bit 3 × port + 1 of the status word marks a full queue. For port 2 that is bit 7, and the
    // level reported is kQueueDepth.
    if ((status >> (3 * port + 1)) & 1u) return kQueueDepth;
    const std::uint32_t queued = context_.read32(port, s.queueValue);
    if (queued != 0) return queued;
    // With nothing queued, a maximumReached of 0 is counted as one pending pulse.
    return context_.read32(port, s.maximumReached) == 0 ? 1 : 0;
}

std::uint32_t AreaTrigger::softwareTriggerQueueFillLevel(int port) {
    if (context_.int32(port, context_.keys.areaTriggerMode) != trigger_mode::kSoftware) return 0;
    // Scales the queue level by the cached multiply-pulses factor. A factor of 3 with a fill level
    // of 2 gives 6.
    return context_.uint32(port, context_.keys.multiplyPulses) * queueFillLevel(port);
}

std::uint32_t AreaTrigger::exceededPeriodLimits(int port) {
    const std::int32_t mode = context_.int32(port, context_.keys.areaTriggerMode);
    if (mode == trigger_mode::kGenerator || mode == trigger_mode::kSynchronized) return 0;
    const std::uint64_t status = context_.read64(port, context_.slots(port).queueStatus);
    // The exceeded-period-limit flag is bit 3 × port, the lowest of the port's three status bits.
    // For port 1 that is bit 3.
    return static_cast<std::uint32_t>((status >> (3 * port)) & 1u);
}

// ---- operations ---------------------------------------------------------------------------------------

bool AreaTrigger::serves(Operation operation) {
    // Lists every operation accepted by set or get. Read-only ones, such as DigitalInputs, are
    // handled only by get.
    switch (operation) {
        case Operation::AreaTriggerMode:
        case Operation::TriggerState:
        case Operation::TriggerRate:
        case Operation::ExceededPeriodLimits:
        case Operation::ClearExceededPeriodLimits:
        case Operation::TriggerInDebounce:
        case Operation::DigitalInputs:
        case Operation::CameraTriggerInput:
        case Operation::CameraGpiInputs:
        case Operation::TriggerInSource:
        case Operation::TriggerInPolarity:
        case Operation::TriggerInDownscale:
        case Operation::TriggerInDownscalePhase:
        case Operation::TriggerInBypassSource:
        case Operation::SendSoftwareTrigger:
        case Operation::SoftwareTriggerBusy:
        case Operation::SoftwareTriggerQueueFillLevel:
        case Operation::TriggerInPulseCount:
        case Operation::ClearTriggerInPulseCount:
        case Operation::TriggerInFrequency:
        case Operation::TriggerMultiplyPulses:
        case Operation::TriggerQueueMode:
        case Operation::TriggerQueueFillLevel:
        case Operation::PulseFormGenDownscale:
        case Operation::PulseFormGenDownscalePhase:
        case Operation::PulseFormGenDelay:
        case Operation::PulseFormGenWidth:
        case Operation::CameraTriggerOutSource:
        case Operation::CameraGpoSource:
        case Operation::TriggerOutSource:
        case Operation::TriggerOutStatsSource:
        case Operation::TriggerOutPulseCount:
        case Operation::ClearTriggerOutPulseCount:
        case Operation::MissingFrameResponse:
        case Operation::ClearMissingFrameResponse:
            return true;
        default:
            return false;
    }
}

void AreaTrigger::checkInstance(int instance, int count) const {
    // Instances are zero-based, so count itself is rejected.
    if (instance < 0 || instance >= count) invalid();
}

bool AreaTrigger::set(Operation operation, int instance, int port, const void* value, bool throwOnError) {
    // The pointer and port are checked before any value is decoded. Operations with no setter fall
    // through to the default and throw FG_ERR_INVALID_PARAMETER.
    if (value == nullptr || port < 0 || port >= context_.portCount()) invalid();
    const int generators = context_.config.generatorCount;
    // The lambdas decode only when called, so each case reads just the bytes of its own type.
    const auto i32 = [value] { return valueAs<std::int32_t>(value); };
    const auto u32 = [value] { return valueAs<std::uint32_t>(value); };
    const auto dbl = [value] { return valueAs<double>(value); };
    switch (operation) {
        case Operation::AreaTriggerMode:
            return setMode(port, i32(), throwOnError);
        case Operation::TriggerState:
            return setState(port, i32(), throwOnError);
        case Operation::TriggerRate:
            return setRate(port, dbl(), throwOnError);
        case Operation::ClearExceededPeriodLimits:
            return clearExceededPeriodLimits(port, i32(), throwOnError);
        case Operation::TriggerQueueMode:
            return setQueueMode(port, i32(), throwOnError);
        case Operation::SendSoftwareTrigger:
            return sendSoftwareTrigger(port, u32(), throwOnError);
        case Operation::TriggerInDebounce:
            return input_.setDebounce(port, dbl(), throwOnError);
        case Operation::TriggerInSource:
            return input_.setSource(port, i32(), throwOnError);
        case Operation::TriggerInPolarity:
            return input_.setPolarity(port, i32(), throwOnError);
        case Operation::TriggerInBypassSource:
            return input_.setBypassSource(port, i32(), throwOnError);
        case Operation::TriggerInDownscale:
            return input_.setDownscale(port, u32(), throwOnError);
        case Operation::TriggerInDownscalePhase:
            return input_.setPhase(port, u32(), throwOnError);
        case Operation::ClearTriggerInPulseCount:
            return input_.clearPulseCount(port, i32(), throwOnError);
        case Operation::TriggerMultiplyPulses:
            return input_.setMultiplyPulses(port, i32(), throwOnError);
        case Operation::PulseFormGenDownscale:
            // Instance indexes are checked here before reaching the components, which index their
            // per-instance arrays directly.
            checkInstance(instance, generators);
            return pulseForms_.setDownscale(port, instance, u32(), throwOnError);
        case Operation::PulseFormGenDownscalePhase:
            checkInstance(instance, generators);
            return pulseForms_.setPhase(port, instance, u32(), throwOnError);
        case Operation::PulseFormGenDelay:
            checkInstance(instance, generators);
            return pulseForms_.setDelay(port, instance, dbl(), throwOnError);
        case Operation::PulseFormGenWidth:
            checkInstance(instance, generators);
            return pulseForms_.setWidth(port, instance, dbl(), throwOnError);
        case Operation::CameraTriggerOutSource:
            return outputs_.setCameraTrigger(port, i32(), throwOnError);
        case Operation::CameraGpoSource:
            checkInstance(instance, kCameraGpoCount);
            return outputs_.setGpo(port, instance, i32(), throwOnError);
        case Operation::TriggerOutSource:
            checkInstance(instance, context_.config.triggerOutputCount);
            return outputs_.setTriggerOut(port, instance, i32(), throwOnError);
        case Operation::TriggerOutStatsSource:
            return outputs_.setStatsSource(port, i32(), throwOnError);
        case Operation::ClearTriggerOutPulseCount:
            return outputs_.clearPulseCount(port, i32(), throwOnError);
        case Operation::ClearMissingFrameResponse:
            return outputs_.clearMissingFrame(port, i32(), throwOnError);
        default:
            invalid();
    }
}

void AreaTrigger::get(Operation operation, int instance, int port, void* value) {
    // The same pointer and port check applies to reads, and unsupported operations throw from the
    // default case.
    if (value == nullptr || port < 0 || port >= context_.portCount()) invalid();
    TriggerContext& c = context_;
    const TriggerKeys& k = c.keys;
    const int generators = c.config.generatorCount;
    // Cached entries are always stored as int32, including downscales that are set from uint32
    // values.
    const auto cached = [&](CacheKey key) { store(value, c.int32(port, key)); };
    switch (operation) {
        case Operation::AreaTriggerMode:
            return cached(k.areaTriggerMode);
        case Operation::TriggerState:
            return cached(k.triggerState);
        case Operation::TriggerRate:
            // Rate, debounce, frequency, delay and width are stored as doubles, and the status
            // counters as uint32.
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
            // The raw register readers fill the caller's buffer directly instead of going through
            // store.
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
        case Operation::PulseFormGenDownscale:
            checkInstance(instance, generators);
            return cached(k.genDownscale[instance]);
        case Operation::PulseFormGenDownscalePhase:
            checkInstance(instance, generators);
            return cached(k.genPhase[instance]);
        case Operation::PulseFormGenDelay:
            checkInstance(instance, generators);
            return store(value, pulseForms_.delay(port, instance));
        case Operation::PulseFormGenWidth:
            checkInstance(instance, generators);
            return store(value, pulseForms_.width(port, instance));
        case Operation::CameraTriggerOutSource:
            return cached(k.cameraOutSelect);
        case Operation::CameraGpoSource:
            checkInstance(instance, kCameraGpoCount);
            return cached(k.cameraGpo[instance]);
        case Operation::TriggerOutSource:
            checkInstance(instance, c.config.triggerOutputCount);
            return cached(k.triggerOut[instance]);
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
            invalid();
    }
}

}  // namespace tarv::kit
