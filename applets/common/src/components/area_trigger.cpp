/*
 * Drives each port's area trigger: mode and state changes, rate, queue, software trigger, and
 * status readouts. Input, pulse form and output handling go to three helpers that share one
 * TriggerContext of cached values, register slots and nodes. Setters check the value first and
 * refuse anything out of range, then SetFrame::apply stores the cached value and runs the hardware
 * writes, where a thrown int code signals failure. Mode and state setters both go through
 * transition, which runs the configured step list and then resets node access. operationRows maps
 * each Operation to a setter, a getter, a value check and, for families, an instance count.
 */
#include "tarv/kit/components/area_trigger.h"

#include <cstring>
#include <type_traits>

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/components/trigger_timing.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {

// Word written to the software trigger slot once per requested pulse.
constexpr std::uint32_t kSoftwarePulse = 2;
constexpr std::int32_t kQueueOn = 1;
constexpr std::int32_t kAccessReadWrite = 7;
constexpr std::int32_t kAccessReadOnly = 1;
constexpr tarv::framework::WaitDuration kPulseSpacing{0, 80};  // between software trigger pulses

// The cached value of a trigger key (of the call's instance for a family's keys).
template <auto Key>
void cached(AreaTrigger& trigger, const GetCall& call) {
    TriggerContext& context = trigger.context();
    // Key points to a TriggerKeys member. Array members hold one key per instance of a family, so
    // the call's instance picks the element.
    const auto& key = context.keys.*Key;
    std::int32_t value;
    if constexpr (std::is_array_v<std::remove_reference_t<decltype(key)>>) {
        value = context.int32(call.port, key[call.instance]);
    } else {
        value = context.int32(call.port, key);
    }
    // The int32 is copied byte-wise into the call's output buffer, so the buffer needs no
    // particular alignment.
    std::memcpy(call.value, &value, sizeof value);
}

// The value is one of an enumeration of the trigger configuration.
template <EnumerationTable TriggerEnumerations::*Entries>
std::int32_t oneOf(const AreaTrigger& trigger, const SetCall& call) {
    return valueCheckCode(holdsValue(trigger.context().config.enumerations.*Entries, call.value.int32));
}

}  // namespace

// input_, pulseForms_ and outputs_ are built from context_, so context_ must be declared before
// them to be constructed first.
AreaTrigger::AreaTrigger(const ComponentContext& context, const TriggerConfig& config)
    : BoundComponent(context, FG_ERR_INVALID_PARAMETER),
      context_(context, config),
      input_(context_),
      pulseForms_(context_),
      outputs_(context_) {}

// ---- modes, states and their transitions ------------------------------------------------------------

std::int32_t AreaTrigger::setMode(int port, std::int32_t mode, bool throwOnError) {
    // Allowed modes are looked up per port through modeEntries, not from one shared enumeration.
    if (!holdsValue(context_.modeEntries(port), mode)) {
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    std::int32_t& cached = context_.int32(port, context_.keys.areaTriggerMode);
    // old is read before apply overwrites cached. The unchanged state is passed as both old and
    // new state, so transition sees only the mode move.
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
    // This mirrors setMode: the mode stays the same on both sides, so only the state changes in
    // the transition lookup.
    return SetFrame(throwOnError).apply(cached, state, [&] { transition(port, mode, old, mode, state); });
}

void AreaTrigger::transition(int port, std::int32_t oldMode, std::int32_t oldState, std::int32_t newMode,
                             std::int32_t newState) {
    // The steps come from the configured transition table for the old and new mode/state pair.
    // updateAccess runs after them even when the list is empty.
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
        // Resets the missing frame logic and then each generator's downscale with one pulse per
        // slot.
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
            // A queued restart is a fixed sequence run through this same switch: input downscale
            // clear, queued start, sequencer downscale clear, the chain clears, then outputs on.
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
    // Holding the clear-queue bit at 1 is what stops the generator; startGenerator releases it as
    // its last write.
    context_.write(port, context_.slots(port).clearQueuePulse, 1);
}

void AreaTrigger::startGenerator(int port, bool queued) {
    const TriggerPortSlots& s = context_.slots(port);
    // The clear-queue bit stays at 1 while the queue enable, rate and pulse form enable are
    // written, and drops to 0 only after all of them are in place.
    context_.write(port, s.clearQueuePulse, 1);
    context_.write(port, s.enableQueue, queued ? 1 : 0);
    reapplyRate(port);
    context_.write(port, s.pulseFormEnable, 1);
    context_.write(port, s.clearQueuePulse, 0);
}

void AreaTrigger::reapplyRate(int port) {
    // The stored rate goes through trigger::reapplyRate and is set with throwOnError true. A rate
    // that no longer fits the pulse forms therefore throws into the enclosing apply of a mode,
    // state or queue change instead of being dropped as a code.
    setRate(port, trigger::reapplyRate(context_.real(port, context_.keys.rate)), true);
}

void AreaTrigger::updateAccess(int port, std::int32_t mode) {
    const TriggerPortNodes& nodes = context_.nodes(port);
    // Every listed node is first made read-write. In external mode the software trigger node alone
    // then drops to read-only, so leaving external mode makes it writable again.
    for (ParameterNode* node : nodes.access) setNodeAccess(node, kAccessReadWrite);
    if (mode == trigger_mode::kExternal) setNodeAccess(nodes.sendSoftwareTrigger, kAccessReadOnly);
}

void AreaTrigger::updateSoftwareTriggerLimit(int port) {
    const bool queueOn = context_.int32(port, context_.keys.queueMode) == kQueueOn;
    // The node maximum follows the same limit sendSoftwareTrigger enforces: kQueueDepth with the
    // queue on, 1 with it off.
    setNodeMaximum(context_.nodes(port).sendSoftwareTrigger, queueOn ? kQueueDepth : 1);
}

// ---- rate, queue, software trigger ------------------------------------------------------------------

std::int32_t AreaTrigger::setRate(int port, double hertz, bool throwOnError) {
    if (!trigger::rateAccepted(hertz)) return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return SetFrame(throwOnError).apply(context_.real(port, context_.keys.rate), hertz, [&] {
        // The trigger period in microseconds must be larger than what the pulse forms need. At
        // 1000 Hz the period is 1000 µs, so a pulse form demand of 1000 µs or more fails with the
        // dependent-check code.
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
            // In generator mode no queue register is touched; only the cached queue mode changes.
            if (context_.int32(port, context_.keys.areaTriggerMode) == trigger_mode::kGenerator) return;
            const TriggerPortSlots& s = context_.slots(port);
            const bool on = mode == kQueueOn;
            if (on) {
                reapplyRate(port);
            } else {
                // With the queue off, the fixed kQueueOffPeriod replaces the rate-derived minimum
                // period.
                context_.write(port, s.minimumPeriod, kQueueOffPeriod);
            }
            context_.write(port, s.queueFullValue, on ? kQueueDepth : 1);
            context_.write(port, s.queueEnabled, on ? 1 : 0);
        });
    // The node limit is updated only after the change succeeded, and quietly, so a failure there
    // does not alter the returned code.
    if (code == FG_OK) updateQuietly([&] { updateSoftwareTriggerLimit(port); });
    return code;
}

std::int32_t AreaTrigger::sendSoftwareTrigger(int port, std::uint32_t pulses, bool throwOnError) {
    const bool queueOn = context_.int32(port, context_.keys.queueMode) == kQueueOn;
    // Zero pulses are always refused. With the queue off only 1 is accepted; with it on, 1 to
    // kQueueDepth.
    if (pulses == 0 || pulses > (queueOn ? kQueueDepth : 1u)) {
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    return SetFrame(throwOnError)
        .apply(context_.int32(port, context_.keys.sendSoftwareTrigger), static_cast<std::int32_t>(pulses),
               [&] {
                   // These checks run inside apply, after the range check, so each failure comes
                   // out through the frame as a thrown int. Mode is checked first, then state,
                   // then busy.
                   if (context_.int32(port, context_.keys.areaTriggerMode) != trigger_mode::kSoftware) {
                       throw static_cast<int>(FG_ERR_TRIGGER_MODE_NOT_SOFTWARE);
                   }
                   if (context_.int32(port, context_.keys.triggerState) != trigger_state::kActive) {
                       throw static_cast<int>(FG_ERR_TRIGGER_NOT_ACTIVE);
                   }
                   // The busy check applies only with the queue off; with the queue on the range
                   // limit above already bounds the request.
                   if (!queueOn && softwareTriggerBusy(port) == 1) {
                       throw static_cast<int>(FG_ERR_SOFTWARE_TRIGGER_BUSY);
                   }
                   const std::size_t slot = context_.slots(port).softwareTrigger;
                   // Each pulse writes kSoftwarePulse and then busy-waits kPulseSpacing, so n
                   // pulses block the caller for about n spacings.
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
    // Outside software mode this always reads 0. Otherwise it reads 1 when maximumReached is 0 or
    // the queue holds anything; maximumReached 1 with queueValue 0 reads 0.
    if (context_.int32(port, context_.keys.areaTriggerMode) != trigger_mode::kSoftware) return 0;
    const TriggerPortSlots& s = context_.slots(port);
    const std::uint32_t generator = context_.read32(port, s.maximumReached);
    const std::uint32_t queued = context_.read32(port, s.queueValue);
    return generator == 0 || queued != 0 ? 1 : 0;
}

std::uint32_t AreaTrigger::queueFillLevel(int port) {
    const std::int32_t mode = context_.int32(port, context_.keys.areaTriggerMode);
    // Generator and synchronized modes and the async-stop state report an empty queue without
    // reading any register.
    if (mode == trigger_mode::kGenerator || mode == trigger_mode::kSynchronized ||
        context_.int32(port, context_.keys.triggerState) == trigger_state::kAsyncStop) {
        return 0;
    }
    const TriggerPortSlots& s = context_.slots(port);
    const std::uint64_t status = context_.read64(port, s.queueStatus);
    // queueStatus keeps each port's bits three apart. Bit 3 * port is the exceeded-period flag
    // read by exceededPeriodLimits, and bit 3 * port + 1 is reported as a full queue; for port 2
    // those are bits 6 and 7.
    if ((status >> (3 * port + 1)) & 1u) return kQueueDepth;
    const std::uint32_t queued = context_.read32(port, s.queueValue);
    if (queued != 0) return queued;
    // With nothing queued, a maximumReached of 0 still counts as one pending trigger.
    return context_.read32(port, s.maximumReached) == 0 ? 1 : 0;
}

std::uint32_t AreaTrigger::softwareTriggerQueueFillLevel(int port) {
    if (context_.int32(port, context_.keys.areaTriggerMode) != trigger_mode::kSoftware) return 0;
    // The fill level is scaled by multiplyPulses: a multiplier of 2 and a fill level of 3 reports
    // 6.
    return context_.uint32(port, context_.keys.multiplyPulses) * queueFillLevel(port);
}

std::uint32_t AreaTrigger::exceededPeriodLimits(int port) {
    const std::int32_t mode = context_.int32(port, context_.keys.areaTriggerMode);
    if (mode == trigger_mode::kGenerator || mode == trigger_mode::kSynchronized) return 0;
    const std::uint64_t status = context_.read64(port, context_.slots(port).queueStatus);
    return static_cast<std::uint32_t>((status >> (3 * port)) & 1u);
}

// ---- operations ---------------------------------------------------------------------------------------

// What each value must be whatever the other values are (downscales against their phases, pulse forms
// against the trigger period and the software trigger against the queue mode are partner checks).
Table<AreaTrigger::Row> AreaTrigger::operationRows() {
    using A = AreaTrigger;
    using I = TriggerInput;
    using P = PulseFormGenerators;
    using O = TriggerOutputs;
    using E = TriggerEnumerations;
    using K = TriggerKeys;
    // An output source value is valid only if findOutputSource finds it in the configuration.
    static constexpr auto outputSource = [](const A& t, const SetCall& call) {
        return valueCheckCode(findOutputSource(t.context_.config, call.value.int32) != nullptr);
    };
    // Instance count used by the pulse form generator rows.
    static constexpr auto generators = [](const A& t) { return t.context_.config.generatorCount; };
    // Each row holds the operation, the setter (nullptr for read-only values), the getter, the
    // value check and, for instance families, a count. The array is static, so the returned Table
    // refers to storage that outlives the call.
    static const Row rows[] = {
        {Operation::AreaTriggerMode, handler<&A::setMode>, cached<&K::areaTriggerMode>,
         [](const A& t, const SetCall& call) {
             return valueCheckCode(holdsValue(t.context_.modeEntries(call.port), call.value.int32));
         }},
        {Operation::TriggerState, handler<&A::setState>, cached<&K::triggerState>, oneOf<&E::states>},
        {Operation::TriggerRate, handler<&A::setRate>, getter<&A::rate>, accepts<&trigger::rateAccepted>},
        {Operation::ExceededPeriodLimits, nullptr, getter<&A::exceededPeriodLimits>},
        {Operation::ClearExceededPeriodLimits, handler<&A::clearExceededPeriodLimits>,
         cached<&K::exceededPeriodLimitsClear>, oneOf<&E::apply>},
        {Operation::TriggerInDebounce, handler<&I::setDebounce, &A::input_>, getter<&I::debounce, &A::input_>,
         accepts<&trigger::debounceAccepted>},
        {Operation::DigitalInputs, nullptr, getter<&I::readDigitalInputs, &A::input_>},
        {Operation::CameraTriggerInput, nullptr, getter<&I::readCameraTriggerInput, &A::input_>},
        {Operation::CameraGpiInputs, nullptr, getter<&I::readCameraGpiInputs, &A::input_>},
        {Operation::TriggerInSource, handler<&I::setSource, &A::input_>, cached<&K::inSource>,
         oneOf<&E::inputSources>},
        {Operation::TriggerInPolarity, handler<&I::setPolarity, &A::input_>, cached<&K::inPolarity>,
         oneOf<&E::inputPolarities>},
        {Operation::TriggerInDownscale, handler<&I::setDownscale, &A::input_>, cached<&K::inDownscale>,
         within<1, I::kMaximumDownscale>},
        {Operation::TriggerInDownscalePhase, handler<&I::setPhase, &A::input_>, cached<&K::inDownscalePhase>,
         within<0, I::kMaximumDownscale - 1>},
        {Operation::TriggerInBypassSource, handler<&I::setBypassSource, &A::input_>,
         cached<&K::inBypassSource>, oneOf<&E::inputSources>},
        {Operation::SendSoftwareTrigger, handler<&A::sendSoftwareTrigger>, cached<&K::sendSoftwareTrigger>,
         within<1, kQueueDepth>},
        {Operation::SoftwareTriggerBusy, nullptr, getter<&A::softwareTriggerBusy>},
        {Operation::SoftwareTriggerQueueFillLevel, nullptr, getter<&A::softwareTriggerQueueFillLevel>},
        {Operation::TriggerInPulseCount, nullptr, getter<&I::readPulseCount, &A::input_>},
        {Operation::ClearTriggerInPulseCount, handler<&I::clearPulseCount, &A::input_>,
         cached<&K::inPulseCountClear>, oneOf<&E::apply>},
        {Operation::TriggerInFrequency, nullptr, getter<&I::frequency, &A::input_>},
        {Operation::TriggerInMinFrequency, nullptr, getter<&I::minFrequency, &A::input_>},
        {Operation::TriggerInMaxFrequency, nullptr, getter<&I::maxFrequency, &A::input_>},
        {Operation::ClearTriggerInMinMaxFrequency, handler<&I::clearMinMaxFrequency, &A::input_>,
         getter<&I::minMaxFrequencyClear, &A::input_>,
         [](const A& t, const SetCall& call) {
             // On ports whose input has no min/max frequency, this check reports an invalid
             // parameter before the value itself is checked.
             if (!t.input_.hasMinMaxFrequency(call.port))
                 return static_cast<std::int32_t>(FG_ERR_INVALID_PARAMETER);
             return valueCheckCode(holdsValue(t.context_.config.enumerations.apply, call.value.int32));
         }},
        {Operation::TriggerMultiplyPulses, handler<&I::setMultiplyPulses, &A::input_>,
         cached<&K::multiplyPulses>, accepts<&I::multiplyPulsesAccepted>},
        {Operation::TriggerQueueMode, handler<&A::setQueueMode>, cached<&K::queueMode>, oneOf<&E::onOff>},
        {Operation::TriggerQueueFillLevel, nullptr, getter<&A::queueFillLevel>},
        {Operation::PulseFormGenDownscale, handler<&P::setDownscale, &A::pulseForms_>,
         cached<&K::genDownscale>, within<1, P::kMaximumDownscale>, generators},
        {Operation::PulseFormGenDownscalePhase, handler<&P::setPhase, &A::pulseForms_>, cached<&K::genPhase>,
         within<0, P::kMaximumDownscale - 1>, generators},
        {Operation::PulseFormGenDelay, handler<&P::setDelay, &A::pulseForms_>,
         getter<&P::delay, &A::pulseForms_>,
         [](const A&, const SetCall& call) {
             // Delay is valid only if it converts to ticks. The width check below also needs the
             // generator instance for its conversion.
             return valueCheckCode(P::delayTicks(call.value.real).has_value());
         },
         generators},
        {Operation::PulseFormGenWidth, handler<&P::setWidth, &A::pulseForms_>,
         getter<&P::width, &A::pulseForms_>,
         [](const A& t, const SetCall& call) {
             return valueCheckCode(t.pulseForms_.widthTicks(call.instance, call.value.real).has_value());
         },
         generators},
        {Operation::CameraTriggerOutSource, handler<&O::setCameraTrigger, &A::outputs_>,
         cached<&K::cameraOutSelect>, outputSource},
        {Operation::CameraGpoSource, handler<&O::setGpo, &A::outputs_>, cached<&K::cameraGpo>, outputSource,
         [](const A&) { return kCameraGpoCount; }},
        {Operation::TriggerOutSource, handler<&O::setTriggerOut, &A::outputs_>, cached<&K::triggerOut>,
         outputSource, [](const A& t) { return t.context_.config.triggerOutputCount; }},
        {Operation::TriggerOutStatsSource, handler<&O::setStatsSource, &A::outputs_>,
         cached<&K::outStatsSource>, oneOf<&E::statsSources>},
        {Operation::TriggerOutPulseCount, nullptr, getter<&O::readPulseCount, &A::outputs_>},
        {Operation::ClearTriggerOutPulseCount, handler<&O::clearPulseCount, &A::outputs_>,
         cached<&K::outPulseCountClear>, oneOf<&E::apply>},
        {Operation::MissingFrameResponse, nullptr, getter<&O::missingFrame, &A::outputs_>},
        {Operation::ClearMissingFrameResponse, handler<&O::clearMissingFrame, &A::outputs_>,
         cached<&K::missingFrameClear>, oneOf<&E::apply>},
    };
    return rows;
}

}  // namespace tarv::kit
