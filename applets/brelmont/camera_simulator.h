// Brelmont's camera simulator: the kit's area-scan simulator with Brelmont's constants (8 pixels per
// 8 ns clock, so at most 10^9 pixels per second, reported as 999.9999999999999 MHz).
#pragma once

#include "tarv/kit/components/camera_simulator.h"

namespace tarv::brelmont {

const kit::CameraSimulatorConfig& cameraSimulatorConfig();
const kit::CameraSimulatorIds& cameraSimulatorIds();

}  // namespace tarv::brelmont
