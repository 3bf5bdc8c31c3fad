#include "camera_simulator.h"

#include "tables/parameter_ids.h"

namespace tarv::brelmont {

const kit::CameraSimulatorConfig& cameraSimulatorConfig() {
    // The rate limit is the largest double below 10^9: the pixel rate must stay below the clock's 10^9.
    static constexpr kit::CameraSimulatorConfig config{8, 999999999.9999999, 999.9999999999999, {}};
    return config;
}

const kit::CameraSimulatorIds& cameraSimulatorIds() {
    static constexpr kit::CameraSimulatorIds ids{
        FG_CAMERASIMULATOR_ENABLE,          FG_CAMERASIMULATOR_WIDTH,     FG_CAMERASIMULATOR_LINE_GAP,
        FG_CAMERASIMULATOR_HEIGHT,          FG_CAMERASIMULATOR_FRAME_GAP, FG_CAMERASIMULATOR_PATTERN,
        FG_CAMERASIMULATOR_PATTERN_OFFSET,  FG_CAMERASIMULATOR_ROLL,      FG_CAMERASIMULATOR_SELECT_MODE,
        FG_CAMERASIMULATOR_PIXEL_FREQUENCY, FG_CAMERASIMULATOR_LINERATE,  FG_CAMERASIMULATOR_FRAMERATE,
        FG_CAMERASIMULATOR_TRIGGER_MODE,
    };
    return ids;
}

}  // namespace tarv::brelmont
