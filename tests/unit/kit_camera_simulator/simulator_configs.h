// The simulator configurations the kit's simulator suite runs for: the four-camera applets' constants
// and the two-camera applets' preset (12 pixels per clock, 1.5e9 pixels per second), each with the pixel
// frequencies its documentation gives with their slot counts and divisors.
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

struct SimulatorCase {
    std::string name;
    kit::CameraSimulatorConfig config;
    std::vector<PixelFrequencyRow> pixelFrequencies;
};

inline const kit::CameraSimulatorConfig& brelmontLikeConfig() {
    static const kit::CameraSimulatorConfig config{8, 999999999.9999999, 999.9999999999999, {}};
    return config;
}

// The kit's preset that the two-camera applets use.
inline const kit::CameraSimulatorConfig& twoCameraConfig() {
    return kit::twelvePixelsPerClockSimulator();
}

inline std::vector<SimulatorCase> simulatorCases() {
    return {
        {"EightPixelsPerClock",
         brelmontLikeConfig(),
         {{40.0, 80, 25}, {40.25, 81, 24}, {1000.0, 2000, 1}, {4000.0, 8000, 0}}},
        {"TwelvePixelsPerClock", twoCameraConfig(), {{40.0, 53, 37}, {750.0, 1000, 2}, {1500.0, 2000, 1}}},
    };
}

}  // namespace tarv::test
