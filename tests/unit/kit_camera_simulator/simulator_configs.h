// The simulator configurations the kit's simulator suite runs for: each applet's own (Brelmont's 8 pixels
// per clock, the two-camera applets' preset of 12 pixels per clock and 1.5e9 pixels per second, Elvanor's
// 4 pixels per clock, the single-camera four-link preset of 20 pixels per clock), each with the pixel
// frequencies its documentation gives with their slot counts and divisors, and the size maxima of
// frame-rate mode at the start values. An applet joins the suite with one row in simulatorCases() (and its
// tables library in CMakeLists.txt).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "brelmont/definition.h"
#include "cindara/definition.h"
#include "dovrakel/definition.h"
#include "elvanor/definition.h"
#ifdef TARV_KIT_TESTS_WITH_HELMSARY
#include "helmsary/definition.h"
#endif
#ifdef TARV_KIT_TESTS_WITH_ISTREVAN
#include "istrevan/definition.h"
#endif
#ifdef TARV_KIT_TESTS_WITH_JORVESSE
#include "jorvesse/definition.h"
#endif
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

// The documented frequencies of every simulator of 12 pixels per clock.
inline std::vector<PixelFrequencyRow> twelvePixelsPerClockFrequencies() {
    return {{40.0, 53, 37}, {40.5, 54, 37}, {750.0, 1000, 2}, {1500.0, 2000, 1}};
}

// Every applet's own simulator configuration.
inline std::vector<SimulatorCase> simulatorCases() {
    constexpr FrameRateModeMaxima kFullRange{65536, 65536};
    return {
        {"Brelmont",
         *brelmont::constants().simulator,
         {{40.0, 80, 25}, {40.25, 81, 24}, {1000.0, 2000, 1}, {4000.0, 8000, 0}},
         kFullRange},
        {"Cindara", *cindara::constants().simulator, twelvePixelsPerClockFrequencies(), kFullRange},
        {"Dovrakel", *dovrakel::constants().simulator, twelvePixelsPerClockFrequencies(), kFullRange},
        // 600 MHz has more active slots than the sequence: divisor 0, and 2000 - N passive slots below 0.
        {"Elvanor",
         elvanor::constants().simulator,
         {{40.0, 160, 12}, {100.1, 400, 5}, {0.125, 1, 2000}, {600.0, 2400, 0}},
         {48823, 48638}},
        // The single-camera four-link preset: 40 MHz as 32 slots; 4000 MHz has 3200 slots, divisor 0.
        {"TwentyPixelsPerClock",
         kit::kTwentyPixelsPerClockSimulator,
         {{40.0, 32, 62}, {0.625, 1, 2000}, {2500.0, 2000, 1}, {4000.0, 3200, 0}},
         kFullRange},
#ifdef TARV_KIT_TESTS_WITH_HELMSARY
        // 40.3 MHz rounds to 40 slots; 4000 MHz has twice the sequence's slots: divisor 0.
        {"Helmsary",
         helmsary::constants().simulator,
         {{40.3, 40, 50}, {1000.0, 1000, 2}, {2000.0, 2000, 1}, {4000.0, 4000, 0}},
         kFullRange},
#endif
#ifdef TARV_KIT_TESTS_WITH_ISTREVAN
        {"Istrevan", istrevan::constants().simulator, twelvePixelsPerClockFrequencies(), kFullRange},
#endif
#ifdef TARV_KIT_TESTS_WITH_JORVESSE
        // The preset's frequencies; 0.625 MHz is the smallest with an active slot.
        {"Jorvesse",
         jorvesse::constants().simulator,
         {{40.0, 32, 62}, {0.625, 1, 2000}, {2500.0, 2000, 1}, {4000.0, 3200, 0}},
         kFullRange},
#endif
    };
}

}  // namespace tarv::test
