// The arithmetic of the area-scan camera simulator, free of hardware access: register values from
// parameter values, rates from register values, and the size and rate maxima of the current state.
//
// Timing model: the simulator runs on an 8 ns clock and emits a fixed number of pixels per clock (the
// applet's constant). Line geometry is counted in clocks, frame geometry in lines. In pixel-frequency mode
// N of every 2000 clock slots are active; in line-rate and frame-rate mode the line length is set directly
// as a number of clocks (the sequence length S).
//
// Every formula keeps the evaluation order the hardware's documentation gives, because readers compare the
// doubles exactly. Integer products are formed in 64 bits; float-to-integer conversions saturate.
#pragma once

#include <cstdint>

#include "tarv/kit/tables.h"

namespace tarv::kit {

// Select modes of the simulator timing (the values of the select-mode enumeration).
enum class SimSelectMode : std::int32_t { PixelFrequency = 0, LineRate = 1, FrameRate = 2 };

// The registers of one simulator, by role; each applet's register list maps them to its slots.
struct CameraSimulatorRoles {
    RegisterRole imageWidth = RegisterRole::SimImageWidth;
    RegisterRole lineGap = RegisterRole::SimLineGap;
    RegisterRole imageHeight = RegisterRole::SimImageHeight;
    RegisterRole frameGap = RegisterRole::SimFrameGap;
    RegisterRole activePixels = RegisterRole::SimActivePixels;
    RegisterRole sequenceLength = RegisterRole::SimSequenceLength;
    RegisterRole repeatDivisor = RegisterRole::SimRepeatPatternDivisor;
    RegisterRole pixelClockMode = RegisterRole::SimPixelClockMode;
    RegisterRole enable = RegisterRole::SimEnable;
    RegisterRole patternEnableX = RegisterRole::SimPatternEnableX;
    RegisterRole patternYDivisor = RegisterRole::SimPatternYDivisor;
    RegisterRole patternOffset = RegisterRole::SimPatternOffset;
    RegisterRole rollDivisor = RegisterRole::SimRollDivisor;
    RegisterRole freeRunSelect = RegisterRole::SimFreeRunSelect;
    RegisterRole triggerValveMode = RegisterRole::SimTriggerValveMode;
};

// Per-applet constants of the simulator.
struct CameraSimulatorConfig {
    std::uint32_t pixelsPerClock;   // line geometry granularity and pixels per active slot
    double rateLimit;               // R: greatest pixel rate, pixels per second
    double reportedPixelFrequency;  // MHz: the pixel-frequency node's maximum and the reading outside mode 0
    CameraSimulatorRoles roles;
};

// A simulator of the given pixels per clock, greatest pixel rate (pixels per second) and reported pixel
// frequency (MHz), with the kit's register roles.
constexpr CameraSimulatorConfig pixelsPerClockSimulator(std::uint32_t pixelsPerClock, double rateLimit,
                                                        double reportedPixelFrequency) {
    CameraSimulatorConfig c{};
    c.pixelsPerClock = pixelsPerClock;
    c.rateLimit = rateLimit;
    c.reportedPixelFrequency = reportedPixelFrequency;
    return c;
}

// The simulator of the two-camera CoaXPress applets: 12 pixels per 8 ns clock, so 1.5e9 pixels per second,
// reported as 1500 MHz.
const CameraSimulatorConfig& twelvePixelsPerClockSimulator();
// The simulator of the single-camera four-link applets of 8-bit gray and Bayer output: 20 pixels per 8 ns
// clock, so 2.5e9 pixels per second, reported as 2500 MHz. A constant, so that an applet's constants made
// from it are too.
inline constexpr CameraSimulatorConfig kTwentyPixelsPerClockSimulator =
    pixelsPerClockSimulator(20, 2.5e9, 2500.0);
// The simulator of the single-camera four-link applets of 10- and 12-bit gray output: 16 pixels per 8 ns
// clock, just under 2e9 pixels per second (16 / 8e-9 as a double), reported just under 2000 MHz.
inline constexpr CameraSimulatorConfig kSixteenPixelsPerClockSimulator =
    pixelsPerClockSimulator(16, 1999999999.9999998, 1999.9999999999998);

namespace camsim {

constexpr std::uint32_t kSlotCount = 2000;       // clock slots per pixel-frequency sequence
constexpr double kClockPeriod = 8e-9;            // seconds
constexpr std::uint32_t kGeometryLimit = 65536;  // width + line gap, height + frame gap
constexpr double kMaxPixelFrequency = 4000.0;    // MHz accepted by the pixel-frequency handler
constexpr double kMinRate = 0.1;                 // Hz, line and frame rate
// A rate above its maximum by at most this share is the maximum (a rate saved at its bound, as a
// configuration file's twelve digits give it back).
constexpr double kRateTolerance = 1e-11;
constexpr double kSmallestRateMaximum = 2.2250738585072014e-308;  // rate maxima never go below this

// The geometry and mode of one simulator as the formulas see them: W, LG, FG (the geometry in use), H (the
// requested height), M (the select mode) and R.
struct State {
    std::uint32_t width;
    std::uint32_t lineGap;
    std::uint32_t frameGap;
    std::uint32_t height;
    std::int32_t mode;
    double rateLimit;

    // The gaps in force: the line gap only in pixel-frequency mode, the frame gap except in frame-rate mode.
    std::uint32_t lineGapInUse() const { return mode == 0 ? lineGap : 0; }
    std::uint32_t frameGapInUse() const { return mode == 2 ? 0 : frameGap; }
};

// Truncation toward zero that never overflows: NaN and values below the range give the lowest value,
// values above it the highest.
std::uint32_t truncateToUint32(double value);
std::int64_t truncateToInt64(double value);

// A length rounded up to whole clocks (64 bits: a value near 2^32 does not wrap).
std::uint64_t roundUpToClock(std::uint32_t value, std::uint32_t pixelsPerClock);
// A length of at most `maximum` in whole clocks: rounded up, or down where rounding up would pass the
// maximum (so the length in use is one its own set, and a configuration load, accepts).
std::uint64_t roundToClockWithin(std::uint32_t value, std::int64_t maximum, std::uint32_t pixelsPerClock);

// Whether a line (width and line gap, each rounded up to whole clocks) and a frame (height and frame gap)
// fit the geometry limit.
bool lineGeometryFits(std::uint32_t width, std::uint32_t lineGap, std::uint32_t pixelsPerClock);
bool frameGeometryFits(std::uint32_t height, std::uint32_t frameGap);

// N for a pixel frequency in MHz; -6000 when the value is not finite, outside 0..4000, or gives N = 0.
std::uint32_t activeSlotsFor(double megahertz, const CameraSimulatorConfig& config);
// The repeat-pattern divisor 2000 / N (N >= 1).
std::uint32_t repeatDivisorFor(std::uint32_t activeSlots);
// Pixel frequency in MHz of N active slots.
double pixelFrequencyOf(std::uint32_t activeSlots, const CameraSimulatorConfig& config);

// Sequence lengths (clocks per line) for a line rate, and for a frame rate at a height.
std::uint32_t sequenceLengthForLineRate(double hertz);
std::uint32_t sequenceLengthForFrameRate(double hertz, std::uint32_t height);

// Rates from their inputs, per select mode of the formula (not of the state).
double lineRateFromPixelFrequency(double megahertz, const State& s);          // mode 0
double rateOfSequence(std::uint32_t sequenceLength);                          // line rate, mode 1
double lineRateOfWidth(const State& s, const CameraSimulatorConfig& config);  // mode 2
double frameRateFromPixelFrequency(double megahertz, const State& s);         // mode 0
double frameRateFromLineRate(double lineRate, const State& s);                // mode 1
double frameRateOfSequence(std::uint32_t sequenceLength, const State& s);     // mode 2

// Maxima of the state. modeRate is the line rate of mode 1 while the state is in mode 1 and the frame
// rate of mode 2 while it is in mode 2; it is not read in mode 0.
std::int64_t widthMaximum(const State& s, double modeRate, const CameraSimulatorConfig& config);
std::int64_t lineGapMaximum(const State& s, double modeRate, const CameraSimulatorConfig& config);
std::int64_t heightMaximum(const State& s, double modeRate, const CameraSimulatorConfig& config);
std::int64_t frameGapMaximum(const State& s);
double lineRateMaximum(const State& s, const CameraSimulatorConfig& config);
// The shortest sequence from `sequence` on whose line rate lies within the line-rate maximum of `s` and
// keeps its width within the width's own maximum at that rate: the nearest whole-clock sequence can run a
// rounding step faster than the rate was checked against, and the rate read back must be one a set (or a
// configuration file that holds it beside the width, in either order) takes again.
std::uint32_t lineSequenceWithin(std::uint32_t sequence, State s, const CameraSimulatorConfig& config);
// The same in frame-rate mode: the shortest sequence from `sequence` on whose frame rate keeps the width
// within the width's maximum at that rate.
std::uint32_t frameSequenceWithin(std::uint32_t sequence, State s, const CameraSimulatorConfig& config);
double frameRateMaximum(const State& s, const CameraSimulatorConfig& config);

// The timing registers as written: active slots N and the sequence length S.
struct Timing {
    std::uint32_t activeSlots;
    std::uint32_t sequence;
};
// The rates a state shows with a timing, by the state's mode, as the getters read them.
double lineRateIn(const State& s, Timing t, const CameraSimulatorConfig& config);
double frameRateIn(const State& s, Timing t, const CameraSimulatorConfig& config);
// Whether a state with a timing shows every value within its node's limits: both rates at least the
// minimum, the rate of the mode at most its maximum (so that a set of it takes it back, which also keeps
// the height within its maximum), and the width within the maximum that rate gives.
bool timingWithinLimits(const State& s, Timing t, const CameraSimulatorConfig& config);

// Whether a mode needs the mode rate for the maxima.
inline bool maximaReadModeRate(std::int32_t mode) {
    return mode == 1 || mode == 2;
}

}  // namespace camsim
}  // namespace tarv::kit
