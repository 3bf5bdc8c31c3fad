// The arithmetic of the area trigger, free of hardware access: trigger rates and generator periods, pulse
// delays and widths, the debounce filter and the measured input period.
//
// The trigger block runs on an 8 ns clock; the debounce filter counts units of 24 ns. The parameter
// interface speaks microseconds and hertz. Every formula keeps the evaluation order the hardware's
// documentation gives (8.0 and 1e-9 as two factors), because callers compare the doubles exactly.
// Float-to-integer conversions saturate in double first; values a register cannot hold are refused by the
// callers before anything is cached or written.
#pragma once

#include <cstdint>
#include <optional>

namespace tarv::kit::trigger {

// Accepted trigger rates: 1 / (2^32 x 8 ns) up to the rate of a 10-tick period.
constexpr double kMinimumRate = 0.0291038304567337;
constexpr double kMaximumRate = 12500000.0;
// The generator's minimum-period register holds the period in ticks minus this offset.
constexpr std::uint64_t kPeriodOffset = 9;

// Accepted debounce times in microseconds (2 to 63 units of 24 ns).
constexpr double kMinimumDebounce = 0.048;
constexpr double kMaximumDebounce = 1.512;

// Truncation toward zero with saturation: NaN and values below 0 give 0, values at or above 2^64 the
// largest value.
std::uint64_t saturatingUInt64(double value);

// True for a finite rate inside [kMinimumRate, kMaximumRate].
bool rateAccepted(double hertz);
// The minimum-period word of an accepted rate: trunc(1 / ((hertz x 8) x 1e-9)) - 9 (1 .. 4294967287).
std::uint32_t minimumPeriodWord(double hertz);
// The rate the hardware runs at for a cached rate, through the tick period kept as a double:
// 1 / (((1 / ((hertz x 8) x 1e-9)) x 8) x 1e-9). 8.0 gives 8.000000000000002.
double roundTripRate(double hertz);
// The rate a generator start re-applies: the round trip, clamped into the accepted range so that a rate
// once accepted never makes a later start fail on the range check.
double reapplyRate(double hertz);
// The trigger period the pulse-form fit checks compare against, in microseconds: the rate converted to
// ticks and back, then 1e6 / rate (8 Hz gives 124999.99999999997).
double pulseFormPeriodMicros(double hertz);

// What a pulse form needs of the trigger period, in microseconds: the longer of delay and width, each
// divided by the downscale, and at least `atLeast` (0 for the first generator). A quotient that is not a
// number never counts. A pulse form fits when the period is strictly greater.
double pulseDemandMicros(double downscale, double delayMicros, double widthMicros, double atLeast = 0.0);

// Debounce: true for a finite time inside [kMinimumDebounce, kMaximumDebounce]; the register word is
// trunc(micros x 1000 / 24 + 0.5); a word reads back as word x 8 x 3 / 1000 microseconds.
bool debounceAccepted(double micros);
std::uint32_t debounceWord(double micros);
double debounceMicros(std::uint32_t word);

// Pulse delay or width in 8 ns ticks: trunc(micros x 1000 x 0.125 (+ 0.5 when rounded)); unrounded, a time
// within a few ulps below a whole count (a time on the 8 ns grid, as a double) gives that count. Empty when
// the count does not fit the 32-bit register (or the value is not finite or negative).
std::optional<std::uint32_t> pulseTicks(double micros, bool rounded);
// Ticks back to microseconds: ticks x 8 / 1000.
double ticksToMicros(std::uint64_t ticks);
// A measured period in ticks as a frequency in hertz: 1 / (ticks x 8 x 1e-9); 0 ticks give infinity.
double periodFrequency(std::uint64_t ticks);

}  // namespace tarv::kit::trigger
