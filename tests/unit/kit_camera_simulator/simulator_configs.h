// The simulator configurations the kit's simulator suite runs for: the kit's presets (12 pixels per clock
// and 1.5e9 pixels per second, 20 and 16 pixels per clock) and two of the tests' own (8 pixels per clock
// with R just under 1e9, 4 pixels per clock with R just under 5e8), each with the pixel frequencies its
// documentation gives with their slot counts and divisors, and the size maxima of frame-rate mode at the
// start values. Each applet's own configuration is pinned by its own tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarv/kit/components/camera_simulator_math.h"

namespace tarv::test {

struct PixelFrequencyRow {
    double megahertz;
    std::uint32_t slots;
    std::uint32_t divisor;
};

// Width and height maxima in frame-rate mode at width 1024, height 1024 and 10 frames per second: the
// rate bound R / (H x rate) - clock and R / ((W + clock) x rate) where the clock is narrow enough for
// them to fall below 65536.
struct FrameRateModeMaxima {
    std::int32_t width;
    std::int32_t height;
};

struct SimulatorCase {
    std::string name;
    kit::CameraSimulatorConfig config;
    std::vector<PixelFrequencyRow> pixelFrequencies;
    FrameRateModeMaxima frameRateModeMaxima;
};

// The kit's preset that the two-camera applets use.
inline const kit::CameraSimulatorConfig& twoCameraConfig() {
    return kit::twelvePixelsPerClockSimulator();
}

// A simulator of 8 pixels per 8 ns clock: R and the reported frequency the largest doubles below 1e9 and
// 1000.
inline constexpr kit::CameraSimulatorConfig kEightPixelsPerClock{8, 999999999.9999999, 999.9999999999999, {}};
// A simulator of 4 pixels per 8 ns clock: R and the reported frequency the largest doubles below 5e8 and
// 500.
inline constexpr kit::CameraSimulatorConfig kFourPixelsPerClock{
    4, 499999999.99999994, 499.99999999999994, {}};

// The documented frequencies of every simulator of 12 pixels per clock.
inline std::vector<PixelFrequencyRow> twelvePixelsPerClockFrequencies() {
    return {{40.0, 53, 37}, {40.5, 54, 37}, {750.0, 1000, 2}, {1500.0, 2000, 1}};
}

// Every configuration of the suite.
inline std::vector<SimulatorCase> simulatorCases() {
    constexpr FrameRateModeMaxima kFullRange{65536, 65536};
    return {
        {"EightPixelsPerClock",
         kEightPixelsPerClock,
         {{40.0, 80, 25}, {40.25, 81, 24}, {1000.0, 2000, 1}, {4000.0, 8000, 0}},
         kFullRange},
        {"TwelvePixelsPerClock", twoCameraConfig(), twelvePixelsPerClockFrequencies(), kFullRange},
        // 600 MHz has more active slots than the sequence: divisor 0, and 2000 - N passive slots below 0.
        {"FourPixelsPerClock",
         kFourPixelsPerClock,
         {{40.0, 160, 12}, {100.1, 400, 5}, {0.125, 1, 2000}, {600.0, 2400, 0}},
         {48823, 48638}},
        // The single-camera four-link preset: 40 MHz as 32 slots; 4000 MHz has 3200 slots, divisor 0;
        // 0.625 MHz is the smallest with an active slot.
        {"TwentyPixelsPerClock",
         kit::kTwentyPixelsPerClockSimulator,
         {{40.0, 32, 62}, {0.625, 1, 2000}, {2500.0, 2000, 1}, {4000.0, 3200, 0}},
         kFullRange},
        // 40.3 MHz rounds to 40 slots; 4000 MHz has twice the sequence's slots: divisor 0.
        {"SixteenPixelsPerClock",
         kit::kSixteenPixelsPerClockSimulator,
         {{40.3, 40, 50}, {1000.0, 1000, 2}, {2000.0, 2000, 1}, {4000.0, 4000, 0}},
         kFullRange},
    };
}

}  // namespace tarv::test
