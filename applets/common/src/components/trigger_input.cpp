/*
 * Implements the per-port trigger input settings and readouts. Each setter first checks the
 * requested value, then passes the cached parameter entry, the new value and a register-writing
 * lambda to SetFrame, which returns a status code or throws according to throwOnError. The three
 * selection settings share setSelect. Input downscale and its phase limit each other: each setter
 * checks against the other's cached value, and on success moves the other node's limit. Getters
 * read hardware slots through c_ and either decode them with the trigger timing helpers or copy
 * them raw into the caller's buffer.
 */
#include "tarv/kit/components/trigger_input.h"

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/components/trigger_timing.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {}  // namespace

std::int32_t TriggerInput::setDebounce(int port, double micros, bool throwOnError) {
    // A rejected debounce is refused before anything is cached or written.
    if (!trigger::debounceAccepted(micros)) return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    // The cache keeps microseconds, but the register gets the word from debounceWord. debounce()
    // decodes the register, not the cache, so it reports the value at register resolution.
    return SetFrame(throwOnError).apply(c_.real(port, c_.keys.debounce), micros, [&] {
        c_.write(port, c_.slots(port).debounce, trigger::debounceWord(micros));
    });
}

// Shared by the source, polarity and bypass setters. The value must appear in the given table, and
// the enumeration value itself is written to the slot as a uint32, so these enumeration values
// also serve as register codes.
std::int32_t TriggerInput::setSelect(int port, CacheKey key, std::size_t slot,
                                     const EnumerationTable& entries, std::int32_t value, bool throwOnError) {
    if (!holdsValue(entries, value)) return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return SetFrame(throwOnError).apply(c_.int32(port, key), value, [&] {
        c_.write(port, slot, static_cast<std::uint32_t>(value));
    });
}

std::int32_t TriggerInput::setSource(int port, std::int32_t value, bool throwOnError) {
    return setSelect(port, c_.keys.inSource, c_.slots(port).inputSource, c_.config.enumerations.inputSources,
                     value, throwOnError);
}

std::int32_t TriggerInput::setPolarity(int port, std::int32_t value, bool throwOnError) {
    return setSelect(port, c_.keys.inPolarity, c_.slots(port).inputInvert,
                     c_.config.enumerations.inputPolarities, value, throwOnError);
}

// Bypass source is checked against the same inputSources table as the main source.
std::int32_t TriggerInput::setBypassSource(int port, std::int32_t value, bool throwOnError) {
    return setSelect(port, c_.keys.inBypassSource, c_.slots(port).inputBypass,
                     c_.config.enumerations.inputSources, value, throwOnError);
}

// The value is only checked against the apply enumeration and cached. The hardware action is the
// same pulse on the clear slot whichever accepted value is given.
std::int32_t TriggerInput::clearPulseCount(int port, std::int32_t value, bool throwOnError) {
    if (!holdsValue(c_.config.enumerations.apply, value)) {
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    return SetFrame(throwOnError).apply(c_.int32(port, c_.keys.inPulseCountClear), value, [&] {
        c_.pulse(port, c_.slots(port).inputClearPulses);
    });
}

// Turns an optional slot into an index, or throws FG_ERR_INVALID_PARAMETER when this port's slot
// set lacks it.
std::size_t TriggerInput::present(const std::optional<std::size_t>& slot) {
    if (!slot) throwCode(FG_ERR_INVALID_PARAMETER);
    return *slot;
}

std::int32_t TriggerInput::clearMinMaxFrequency(int port, std::int32_t value, bool throwOnError) {
    // Ports without min/max frequency support are refused before the optional key and slot below
    // are dereferenced.
    if (!hasMinMaxFrequency(port)) return SetFrame(throwOnError).refuse(FG_ERR_INVALID_PARAMETER);
    if (!holdsValue(c_.config.enumerations.apply, value)) {
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    }
    return SetFrame(throwOnError).apply(c_.int32(port, *c_.keys.inMinMaxClear), value, [&] {
        const std::size_t slot = *c_.slots(port).inputClearMinMax;
        // Toggles the slot rather than pulsing it: a register reading 0 gets 1, and the next
        // accepted clear turns 1 back into 0.
        c_.write(port, slot, c_.read64(port, slot) == 0 ? 1 : 0);
    });
}

std::int32_t TriggerInput::minMaxFrequencyClear(int port) {
    // Called only for its throw. It stops the unchecked dereference of the optional key on ports
    // without min/max support.
    present(c_.slots(port).inputClearMinMax);
    return c_.int32(port, *c_.keys.inMinMaxClear);
}

std::int32_t TriggerInput::setMultiplyPulses(int port, std::int32_t value, bool throwOnError) {
    if (!multiplyPulsesAccepted(value)) return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    std::int32_t& cached = c_.int32(port, c_.keys.multiplyPulses);
    // Compared before apply, which takes the cached entry by reference. The comparison is
    // unsigned.
    const bool growing = static_cast<std::uint32_t>(cached) < static_cast<std::uint32_t>(value);
    return SetFrame(throwOnError).apply(cached, value, [&] {
        const TriggerPortSlots& s = c_.slots(port);
        const auto v = static_cast<std::uint32_t>(value);
        // The write order keeps the selected pulse at or below the downscale between the two
        // writes. Growing from 2 to 4 passes through downscale 4 with pulse 2. Shrinking from 4 to
        // 2 passes through pulse 2 with downscale 4.
        if (growing) {
            c_.write(port, s.sequencerDownscale, v);
            c_.write(port, s.sequencerSelectedPulse, v);
        } else {
            c_.write(port, s.sequencerSelectedPulse, v);
            c_.write(port, s.sequencerDownscale, v);
        }
        // The sequencer downscale is cleared only after both new values are in place.
        c_.pulse(port, s.sequencerClearDownscale);
    });
}

std::int32_t TriggerInput::setDownscale(int port, std::uint32_t value, bool throwOnError) {
    const std::uint32_t phase = c_.uint32(port, c_.keys.inDownscalePhase);
    // Accepted range is phase + 1 to kMaximumDownscale. With a cached phase of 2, a downscale of 3
    // is the smallest accepted.
    if (value < phase + 1 || value > kMaximumDownscale)
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::int32_t code =
        SetFrame(throwOnError)
            .apply(c_.int32(port, c_.keys.inDownscale), static_cast<std::int32_t>(value),
                   [&] { c_.write(port, c_.slots(port).inputDownscale, value); });
    // After a successful set, the phase node's maximum becomes value − 1. A downscale of 4 lets
    // the phase range up to 3.
    if (code == FG_OK) updateQuietly([&] { setNodeMaximum(c_.nodes(port).inDownscalePhase, value - 1); });
    return code;
}

std::int32_t TriggerInput::setPhase(int port, std::uint32_t value, bool throwOnError) {
    const std::uint32_t downscale = c_.uint32(port, c_.keys.inDownscale);
    // The phase may go up to downscale − 1. With a downscale of 4, phases 0 to 3 are accepted.
    if (value > downscale - 1) return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::int32_t code =
        SetFrame(throwOnError)
            .apply(c_.int32(port, c_.keys.inDownscalePhase), static_cast<std::int32_t>(value),
                   [&] { c_.write(port, c_.slots(port).inputDownscalePhase, value + 1); });
    // On success the downscale node's minimum becomes value + 1, matching the check in
    // setDownscale.
    if (code == FG_OK) updateQuietly([&] { setNodeMinimum(c_.nodes(port).inDownscale, value + 1); });
    return code;
}

double TriggerInput::debounce(int port) {
    return trigger::debounceMicros(c_.read32(port, c_.slots(port).debounce));
}

double TriggerInput::frequency(int port) {
    // Frequency is derived from the measured period register, not from a cached value.
    return trigger::periodFrequency(c_.read64(port, c_.slots(port).inputPeriod));
}

double TriggerInput::minFrequency(int port) {
    // The lowest frequency comes from the longest period, so the minimum reads the period-max
    // slot. maxFrequency below does the reverse.
    return trigger::periodFrequency(c_.read64(port, present(c_.slots(port).inputPeriodMax)));
}

double TriggerInput::maxFrequency(int port) {
    return trigger::periodFrequency(c_.read64(port, present(c_.slots(port).inputPeriodMin)));
}

void TriggerInput::readPulseCount(int port, void* value) {
    // These readers copy the slot's raw contents into the caller's buffer without conversion.
    c_.readInto(port, c_.slots(port).inputPulseCount, value);
}

void TriggerInput::readDigitalInputs(int port, void* value) {
    c_.readInto(port, c_.slots(port).inputStatus, value);
}

void TriggerInput::readCameraTriggerInput(int port, void* value) {
    c_.readInto(port, c_.slots(port).cameraTriggerInputStatus, value);
}

void TriggerInput::readCameraGpiInputs(int port, void* value) {
    c_.readInto(port, c_.slots(port).cameraGpiStatus, value);
}

}  // namespace tarv::kit
