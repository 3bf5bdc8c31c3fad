#include "tarv/kit/components/trigger_timing.h"

#include <cmath>
#include <limits>

namespace tarv::kit::trigger {

namespace {
constexpr double kTickFactor = 8.0;  // ns per tick, applied with 1e-9 as a separate factor
constexpr double kNano = 1e-9;
constexpr double kTwoTo64 = 18446744073709551616.0;
// How far below a tick count a time on the grid may land after its decimal-to-double and scaling errors.
constexpr double kGridSlack = 4.0 * std::numeric_limits<double>::epsilon();
}  // namespace

std::uint64_t saturatingUInt64(double value) {
    if (!(value > 0.0)) return 0;  // NaN and values up to 0
    if (value >= kTwoTo64) return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

bool rateAccepted(double hertz) {
    return hertz >= kMinimumRate && hertz <= kMaximumRate;
}

std::uint32_t minimumPeriodWord(double hertz) {
    const std::uint64_t ticks = saturatingUInt64(1.0 / ((hertz * kTickFactor) * kNano));
    const std::uint64_t word = ticks > kPeriodOffset ? ticks - kPeriodOffset : 0;
    return word > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<std::uint32_t>(word);
}

double roundTripRate(double hertz) {
    return 1.0 / (((1.0 / ((hertz * kTickFactor) * kNano)) * kTickFactor) * kNano);
}

double reapplyRate(double hertz) {
    const double rate = roundTripRate(hertz);
    if (rate < kMinimumRate) return kMinimumRate;
    if (rate > kMaximumRate) return kMaximumRate;
    return rate;
}

double pulseFormPeriodMicros(double hertz) {
    const double ticks = 1.0 / (hertz * kTickFactor * kNano);
    const double rate = 1.0 / (ticks * kTickFactor * kNano);
    return 1000000.0 / rate;
}

double pulseDemandMicros(double downscale, double delayMicros, double widthMicros, double atLeast) {
    double demand = atLeast;
    for (const double quotient : {widthMicros / downscale, delayMicros / downscale}) {
        if (quotient > demand) demand = quotient;
    }
    return demand;
}

bool debounceAccepted(double micros) {
    return micros >= kMinimumDebounce && micros <= kMaximumDebounce;
}

std::uint32_t debounceWord(double micros) {
    return static_cast<std::uint32_t>(saturatingUInt64(micros * 1000.0 / 24.0 + 0.5));
}

double debounceMicros(std::uint32_t word) {
    return word * 8.0 * 3.0 / 1000.0;
}

std::optional<std::uint32_t> pulseTicks(double micros, bool rounded) {
    if (!std::isfinite(micros) || micros < 0.0) return std::nullopt;
    double ticks = micros * 1000.0 * 0.125;
    if (rounded) {
        ticks += 0.5;
    } else {
        // A time on the tick grid is its own count: the decimal value (32.48) is a double a few ulps away
        // from the grid point, on either side. Times between grid points still truncate.
        const double nearest = std::floor(ticks + 0.5);
        if (nearest > ticks && nearest - ticks <= nearest * kGridSlack) ticks = nearest;
    }
    const std::uint64_t count = saturatingUInt64(ticks);
    if (count > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::uint32_t>(count);
}

double ticksToMicros(std::uint64_t ticks) {
    return static_cast<double>(ticks) * 8.0 / 1000.0;
}

double periodFrequency(std::uint64_t ticks) {
    return 1.0 / (static_cast<double>(ticks) * kTickFactor * kNano);
}

}  // namespace tarv::kit::trigger
