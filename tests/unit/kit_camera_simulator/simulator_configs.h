// The simulator configurations the kit's simulator suite runs for: each applet's own (Brelmont's 8 pixels
// per clock, the two-camera applets' preset of 12 pixels per clock and 1.5e9 pixels per second), each with
// the pixel frequencies its documentation gives with their slot counts and divisors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "brelmont/config.h"
#include "cindara/config.h"
#include "dovrakel/config.h"
#include "tarv/kit/components/camera_simulator_math.h"

namespace tarv::test {

struct PixelFrequencyRow {
    double megahertz;
    std::uint32_t slots;
    std::uint32_t divisor;
};

struct SimulatorCase {
    std::string name;
    kit::CameraSimulatorConfig config;
    std::vector<PixelFrequencyRow> pixelFrequencies;
};

// The kit's preset that the two-camera applets use.
inline const kit::CameraSimulatorConfig& twoCameraConfig() {
    return kit::twelvePixelsPerClockSimulator();
}

// Every applet's own simulator configuration.
inline std::vector<SimulatorCase> simulatorCases() {
    const std::vector<PixelFrequencyRow> twelvePixels{
        {40.0, 53, 37}, {40.5, 54, 37}, {750.0, 1000, 2}, {1500.0, 2000, 1}};
    return {
        {"Brelmont",
         brelmont::cameraSimulatorConfig(),
         {{40.0, 80, 25}, {40.25, 81, 24}, {1000.0, 2000, 1}, {4000.0, 8000, 0}}},
        {"Cindara", cindara::cameraSimulatorConfig(), twelvePixels},
        {"Dovrakel", dovrakel::cameraSimulatorConfig(), twelvePixels},
    };
}

}  // namespace tarv::test
