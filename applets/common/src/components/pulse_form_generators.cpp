/*
 * Validates and writes each port's pulse-form generators, indexed by g: downscale, phase, delay
 * and width. Every set keeps the combined demand of downscale, delay and width below the pulse
 * period derived from the cached rate. Delay and width are read back from their registers, so the
 * check sees the ticks actually held. Downscale and phase bound each other, and each accepted set
 * moves the other's node limit.
 */
#include "tarv/kit/components/pulse_form_generators.h"

#include <cmath>

#include "tarv/abi/errors.h"
#include "tarv/kit/components/component_support.h"
#include "tarv/kit/components/trigger_timing.h"
#include "tarv/kit/handler_frame.h"

namespace tarv::kit {

namespace {
// Delays always pass true as the rounding flag of pulseTicks; widths take theirs per generator
// from the configuration.
constexpr bool kDelayRounds = true;
}  // namespace

bool PulseFormGenerators::fits(int port, double downscale, double delayMicros, double widthMicros) const {
    const double period = trigger::pulseFormPeriodMicros(c_.real(port, c_.keys.rate));
    // Strict: a demand equal to the period does not fit.
    return period > trigger::pulseDemandMicros(downscale, delayMicros, widthMicros);
}

std::int32_t PulseFormGenerators::setDownscale(int port, int g, std::uint32_t value, bool throwOnError) {
    const std::uint32_t phase = c_.uint32(port, c_.keys.genPhase[g]);
    // The downscale must exceed the cached phase: with phase 2 the smallest downscale is 3.
    if (value < phase + 1 || value > kMaximumDownscale)
        return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::int32_t code =
        SetFrame(throwOnError)
            .apply(c_.int32(port, c_.keys.genDownscale[g]), static_cast<std::int32_t>(value), [&] {
                const double delayMicros = delay(port, g);
                const double widthMicros = width(port, g);
                // The fit uses the requested downscale with delay and width as the registers hold
                // them.
                if (!fits(port, value, delayMicros, widthMicros))
                    throw static_cast<int>(FG_ERR_DOWNSCALE_CHECK_FAILED);
                c_.write(port, c_.slots(port).genDownscale[g], value);
            });
    // Only an accepted downscale narrows the phase node, here to downscale - 1.
    if (code == FG_OK) updateQuietly([&] { setNodeMaximum(c_.nodes(port).genPhase[g], value - 1); });
    return code;
}

std::int32_t PulseFormGenerators::setPhase(int port, int g, std::uint32_t value, bool throwOnError) {
    const std::uint32_t downscale = c_.uint32(port, c_.keys.genDownscale[g]);
    // With downscale 4 the phase may be 0 to 3; the register takes phase + 1, so phase 2 writes 3
    // and raises the downscale node's minimum to 3.
    if (value > downscale - 1) return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    const std::int32_t code =
        SetFrame(throwOnError)
            .apply(c_.int32(port, c_.keys.genPhase[g]), static_cast<std::int32_t>(value),
                   [&] { c_.write(port, c_.slots(port).genPhase[g], value + 1); });
    if (code == FG_OK) updateQuietly([&] { setNodeMinimum(c_.nodes(port).genDownscale[g], value + 1); });
    return code;
}

std::optional<std::uint32_t> PulseFormGenerators::delayTicks(double micros) {
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(micros >= 0.0 && micros <= kMaximumDelay)) return std::nullopt;
    return trigger::pulseTicks(micros, kDelayRounds);
}

// The width register holds 32 bits: a longer pulse is refused rather than written truncated.
std::optional<std::uint32_t> PulseFormGenerators::widthTicks(int g, double micros) const {
    if (!(micros >= kMinimumWidth && micros <= kMaximumWidth)) return std::nullopt;
    return trigger::pulseTicks(micros, c_.config.widthRounds[g]);
}

std::int32_t PulseFormGenerators::setDelay(int port, int g, double micros, bool throwOnError) {
    // Ticks are worked out before apply, so an out-of-range delay is refused without touching the
    // cache.
    const auto ticks = delayTicks(micros);
    if (!ticks) return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return SetFrame(throwOnError).apply(c_.real(port, c_.keys.genDelay[g]), micros, [&] {
        const double downscale = c_.uint32(port, c_.keys.genDownscale[g]);
        // The new delay is checked as requested in microseconds, while the width comes from its
        // register.
        if (!fits(port, downscale, micros, width(port, g)))
            throw static_cast<int>(FG_ERR_DEPENDENT_CHECK_FAILED);
        c_.write(port, c_.slots(port).genDelay[g], *ticks);
    });
}

std::int32_t PulseFormGenerators::setWidth(int port, int g, double micros, bool throwOnError) {
    const auto ticks = widthTicks(g, micros);
    if (!ticks) return SetFrame(throwOnError).refuse(FG_ERR_VALUE_OUT_OF_RANGE);
    return SetFrame(throwOnError).apply(c_.real(port, c_.keys.genWidth[g]), micros, [&] {
        const double downscale = c_.uint32(port, c_.keys.genDownscale[g]);
        if (!fits(port, downscale, delay(port, g), micros))
            throw static_cast<int>(FG_ERR_DEPENDENT_CHECK_FAILED);
        c_.write(port, c_.slots(port).genWidth[g], *ticks);
    });
}

double PulseFormGenerators::delay(int port, int g) {
    // Reads the register's ticks, not the cached microseconds, and converts them.
    return trigger::ticksToMicros(c_.read64(port, c_.slots(port).genDelay[g]));
}

double PulseFormGenerators::width(int port, int g) {
    return trigger::ticksToMicros(c_.read64(port, c_.slots(port).genWidth[g]));
}

double PulseFormGenerators::demandMicros(int port) {
    double demand = 0.0;
    for (int g = 0; g < c_.config.generatorCount; ++g) {
        const double delayMicros = delay(port, g);
        const double widthMicros = width(port, g);
        // Each generator's downscale, delay and width are folded into the demand so far, which
        // pulseDemandMicros receives as its last argument.
        demand = trigger::pulseDemandMicros(c_.uint32(port, c_.keys.genDownscale[g]), delayMicros,
                                            widthMicros, demand);
    }
    return demand;
}

}  // namespace tarv::kit
