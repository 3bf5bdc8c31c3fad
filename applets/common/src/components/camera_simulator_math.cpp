/*
 * Converts camera-simulator timing between pixel frequency, active slots out of a fixed slot
 * count, sequence lengths in clock periods, and line and frame rates, and bounds the geometry
 * against those rates. State::mode picks what drives the timing: 0 derives both rates from active
 * slots, 1 treats a sequence as one line's clocks, and any other value treats a sequence as the
 * clocks of each line of a frame. The maximum functions turn the state's rateLimit into ceilings
 * for width, gaps and height. The sequence searches and timingWithinLimits use those ceilings to
 * advance or accept a timing.
 */
#include "tarv/kit/components/camera_simulator_math.h"

#include <cmath>
#include <limits>

#include "tarv/abi/errors.h"

namespace tarv::kit {

// Built on the first call and kept for the program's lifetime, so every caller gets the same
// object.
const CameraSimulatorConfig& twelvePixelsPerClockSimulator() {
    static const CameraSimulatorConfig config = pixelsPerClockSimulator(12, 1.5e9, 1500.0);
    return config;
}

}  // namespace tarv::kit

namespace tarv::kit::camsim {

namespace {

// Errors leave these helpers as a thrown int code rather than a return value.
[[noreturn]] void refuse() {
    throw static_cast<int>(FG_ERR_VALUE_OUT_OF_RANGE);
}

double asDouble(std::uint64_t v) {
    return static_cast<double>(v);
}

// A bound replaces the maximum when, truncated toward zero, it is smaller and not negative.
std::int64_t applyBound(std::int64_t maximum, double bound) {
    // NaN gives no bound. For example, maximum 100 with bound 40.7 gives 40, while bound -3 or 150
    // gives 100.
    if (std::isnan(bound)) return maximum;
    const std::int64_t truncated = truncateToInt64(bound);
    return truncated >= 0 && truncated < maximum ? truncated : maximum;
}

std::int64_t minus(std::int64_t a, std::uint32_t b) {
    return a - static_cast<std::int64_t>(b);
}

}  // namespace

// Clamps instead of overflowing: -1 gives 0, 7.9 gives 7 and 5e9 gives the uint32 maximum.
std::uint32_t truncateToUint32(double value) {
    if (!(value >= 0.0)) return 0;  // also NaN
    if (value >= 4294967295.0) return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(value);
}

std::int64_t truncateToInt64(double value) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    // NaN maps to the int64 minimum, as does anything below -2^63.
    if (std::isnan(value) || value < -kTwoTo63) return std::numeric_limits<std::int64_t>::min();
    if (value >= kTwoTo63) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value);
}

std::uint64_t roundUpToClock(std::uint32_t value, std::uint32_t pixelsPerClock) {
    // Done in 64 bits so a value near the uint32 maximum cannot wrap. Value 13 at 12 pixels per
    // clock gives 2 clocks, or 24 pixels. pixelsPerClock must be nonzero.
    const std::uint64_t clocks = (std::uint64_t{value} + pixelsPerClock - 1) / pixelsPerClock;
    return clocks * pixelsPerClock;
}

std::uint64_t roundToClockWithin(std::uint32_t value, std::int64_t maximum, std::uint32_t pixelsPerClock) {
    const std::uint64_t up = roundUpToClock(value, pixelsPerClock);
    // Rounds up when that still fits the maximum, else down: value 13 at 12 per clock gives 24
    // with maximum 30, and 12 with maximum 20. A negative maximum always rounds down.
    if (maximum >= 0 && up <= static_cast<std::uint64_t>(maximum)) return up;
    return std::uint64_t{value} / pixelsPerClock * pixelsPerClock;
}

bool lineGeometryFits(std::uint32_t width, std::uint32_t lineGap, std::uint32_t pixelsPerClock) {
    // Each part is rounded up to whole clocks before the sum is compared, so width 13 with gap 1
    // at 12 per clock counts as 36.
    return roundUpToClock(width, pixelsPerClock) + roundUpToClock(lineGap, pixelsPerClock) <= kGeometryLimit;
}

bool frameGeometryFits(std::uint32_t height, std::uint32_t frameGap) {
    // Summed in 64 bits so two large uint32 values cannot wrap below the limit.
    return std::uint64_t{height} + frameGap <= kGeometryLimit;
}

std::uint32_t activeSlotsFor(double megahertz, const CameraSimulatorConfig& config) {
    // NaN, infinities, negatives and frequencies above kMaxPixelFrequency are refused by throwing.
    if (!std::isfinite(megahertz) || megahertz < 0.0 || megahertz > kMaxPixelFrequency) refuse();
    const std::uint32_t slots = truncateToUint32(
        megahertz * 1000000.0 * 2000.0 * kClockPeriod / static_cast<double>(config.pixelsPerClock) + 0.5);
    // Below half a slot nothing is active, and the repeat divisor 2000 / N has no value.
    if (slots == 0) refuse();
    return slots;
}

std::uint32_t repeatDivisorFor(std::uint32_t activeSlots) {
    // Integer division drops the remainder. activeSlots must be nonzero, which activeSlotsFor
    // ensures.
    return kSlotCount / activeSlots;
}

double pixelFrequencyOf(std::uint32_t activeSlots, const CameraSimulatorConfig& config) {
    // Inverse of activeSlotsFor without its rounding, so a frequency read back can differ slightly
    // from the one set.
    return static_cast<double>(activeSlots) * static_cast<double>(config.pixelsPerClock) / 2000.0 /
           kClockPeriod / 1000000.0;
}

std::uint32_t sequenceLengthForLineRate(double hertz) {
    // Rounds the line period to the nearest whole number of clock periods.
    return truncateToUint32(1.0 / (hertz * kClockPeriod) + 0.5);
}

std::uint32_t sequenceLengthForFrameRate(double hertz, std::uint32_t height) {
    // Spreads the frame period over height lines and rounds to the nearest number of clocks per
    // line.
    return truncateToUint32(1.0 / (hertz * kClockPeriod) / static_cast<double>(height) + 0.5);
}

double lineRateFromPixelFrequency(double megahertz, const State& s) {
    // The pixels of a line include the line gap in use: width 1000 with gap 200 at 60 MHz gives
    // 50,000 lines per second.
    return megahertz * 1000000.0 / asDouble(std::uint64_t{s.width} + s.lineGapInUse());
}

double rateOfSequence(std::uint32_t sequenceLength) {
    return 1.0 / (static_cast<double>(sequenceLength) * kClockPeriod);
}

double lineRateOfWidth(const State& s, const CameraSimulatorConfig& config) {
    // This is the line rate when each line takes width / pixelsPerClock clocks with no gap.
    return static_cast<double>(config.pixelsPerClock) / (static_cast<double>(s.width) * kClockPeriod);
}

double frameRateFromPixelFrequency(double megahertz, const State& s) {
    const std::uint64_t line = std::uint64_t{s.width} + s.lineGapInUse();
    const std::uint64_t lines = std::uint64_t{s.height} + s.frameGapInUse();
    // Width 1000, line gap 200, height 500 and frame gap 100 at 60 MHz give 60e6 / (1200 * 600) ≈
    // 83.3 frames per second. The product is taken in 64 bits.
    return megahertz * 1000000.0 / asDouble(line * lines);
}

double frameRateFromLineRate(double lineRate, const State& s) {
    return lineRate / asDouble(std::uint64_t{s.height} + s.frameGapInUse());
}

double frameRateOfSequence(std::uint32_t sequenceLength, const State& s) {
    // The sequence here counts the clocks of one line, so a frame lasts height times that many
    // clocks.
    return 1.0 / (asDouble(std::uint64_t{s.height} * sequenceLength) * kClockPeriod);
}

std::uint32_t lineSequenceWithin(std::uint32_t sequence, State s, const CameraSimulatorConfig& config) {
    // The state is taken by value, so forcing mode 1 leaves the caller's copy alone. The loop
    // raises the sequence, lowering the rate, until the rate is within lineRateMaximum and the
    // width still fits. At the uint32 maximum it stops and returns that value even if it does not
    // fit.
    s.mode = 1;
    const double maximum = lineRateMaximum(s, config);
    const auto fits = [&](std::uint32_t length) {
        const double rate = rateOfSequence(length);
        return rate <= maximum && widthMaximum(s, rate, config) >= static_cast<std::int64_t>(s.width);
    };
    while (sequence < std::numeric_limits<std::uint32_t>::max() && !fits(sequence)) ++sequence;
    return sequence;
}

std::uint32_t frameSequenceWithin(std::uint32_t sequence, State s, const CameraSimulatorConfig& config) {
    // Same search in mode 2, where only the width ceiling at the resulting frame rate is tested.
    s.mode = 2;
    const auto fits = [&](std::uint32_t length) {
        return widthMaximum(s, frameRateOfSequence(length, s), config) >= static_cast<std::int64_t>(s.width);
    };
    while (sequence < std::numeric_limits<std::uint32_t>::max() && !fits(sequence)) ++sequence;
    return sequence;
}

double lineRateIn(const State& s, Timing t, const CameraSimulatorConfig& config) {
    if (s.mode == 0) return lineRateFromPixelFrequency(pixelFrequencyOf(t.activeSlots, config), s);
    if (s.mode == 1) return rateOfSequence(t.sequence);
    return lineRateOfWidth(s, config);
}

double frameRateIn(const State& s, Timing t, const CameraSimulatorConfig& config) {
    if (s.mode == 0) return frameRateFromPixelFrequency(pixelFrequencyOf(t.activeSlots, config), s);
    if (s.mode == 1) return frameRateFromLineRate(rateOfSequence(t.sequence), s);
    return frameRateOfSequence(t.sequence, s);
}

bool timingWithinLimits(const State& s, Timing t, const CameraSimulatorConfig& config) {
    const double lineRate = lineRateIn(s, t, config);
    const double frameRate = frameRateIn(s, t, config);
    // The negated test makes NaN rates fail too.
    if (!(lineRate >= kMinRate && frameRate >= kMinRate)) return false;
    // Whole clocks can run the rate in use a rounding step above a maximum it was set at.
    const double slack = 1.0 + kRateTolerance;
    if (s.mode == 1 && !(lineRate <= lineRateMaximum(s, config) * slack)) return false;
    if (s.mode == 2 && !(frameRate <= frameRateMaximum(s, config) * slack)) return false;
    const double modeRate = s.mode == 1 ? lineRate : frameRate;
    // The width must still fit under the ceiling at the rate of the mode: the line rate in mode 1,
    // the frame rate otherwise.
    return widthMaximum(s, modeRate, config) >= static_cast<std::int64_t>(s.width);
}

std::int64_t widthMaximum(const State& s, double modeRate, const CameraSimulatorConfig& config) {
    const std::uint32_t gap = s.lineGapInUse();
    const double clock = static_cast<double>(config.pixelsPerClock);
    const std::int64_t maximum = minus(kGeometryLimit, gap);
    // rateLimit / lineRate is the pixels one line may hold, less the gap and one clock's pixels:
    // 1.2e9 / 1e6 - 0 - 12 = 1188. Mode 2 also divides by height, and other modes keep only the
    // geometry ceiling less the gap.
    if (s.mode == 1) return applyBound(maximum, s.rateLimit / modeRate - gap - clock);
    if (s.mode == 2) {
        return applyBound(maximum, s.rateLimit / (static_cast<double>(s.height) * modeRate) - gap - clock);
    }
    return maximum;
}

std::int64_t lineGapMaximum(const State& s, double modeRate, const CameraSimulatorConfig& config) {
    const std::int64_t maximum = minus(kGeometryLimit, s.width);
    // Mode 1 bounds the gap like widthMaximum with width and gap swapped. Mode 2 allows no line
    // gap.
    if (s.mode == 1) {
        return applyBound(maximum,
                          s.rateLimit / modeRate - s.width - static_cast<double>(config.pixelsPerClock));
    }
    if (s.mode == 2) return 0;
    return maximum;
}

std::int64_t heightMaximum(const State& s, double modeRate, const CameraSimulatorConfig& config) {
    const std::int64_t maximum = minus(kGeometryLimit, s.frameGapInUse());
    // Only mode 2 bounds the height by rate, through the pixels of one line padded by one clock.
    if (s.mode == 2) {
        const double line = static_cast<double>(s.width) + static_cast<double>(config.pixelsPerClock);
        return applyBound(maximum, s.rateLimit / (line * modeRate));
    }
    return maximum;
}

// The frame gap is in use, and settable, in the pixel-frequency and line-rate modes.
std::int64_t frameGapMaximum(const State& s) {
    return s.mode == 2 ? 0 : minus(kGeometryLimit, s.height);
}

double lineRateMaximum(const State& s, const CameraSimulatorConfig& config) {
    // Each line is padded by one clock's pixels: width 1188 at 12 per clock with rateLimit 1.2e9
    // gives 1e6.
    return s.rateLimit / (static_cast<double>(s.width) + static_cast<double>(config.pixelsPerClock));
}

double frameRateMaximum(const State& s, const CameraSimulatorConfig& config) {
    // The pixel count is formed in 64 bits before converting to double.
    const std::uint64_t pixels = (std::uint64_t{s.width} + config.pixelsPerClock) * s.height;
    return s.rateLimit / asDouble(pixels);
}

}  // namespace tarv::kit::camsim
