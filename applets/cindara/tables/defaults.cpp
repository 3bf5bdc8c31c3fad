#include "defaults.h"

#include "tarv/kit/fg_ids.h"

namespace tarv::cindara {

using namespace kit::fg;

using kit::doubleDefault;
using kit::intDefault;

// Port 0's rows, then the same rows for port 1. The clears, the software trigger, the simulator
// geometry and timing, the lookup-table contents and files, the processing values and the other shading
// values keep their start values.
// clang-format off
const kit::DefaultRow defaultRows[] = {
    intDefault(FG_PIXELFORMAT, 257),
    intDefault(FG_CXP_TRIGGER_PACKET_MODE, 0),
    intDefault(FG_TIMEOUT, 1000000),
    intDefault(FG_WIDTH, 1024),
    intDefault(FG_HEIGHT, 1024),
    intDefault(FG_XOFFSET, 0),
    intDefault(FG_YOFFSET, 0),
    intDefault(FG_FORMAT, 3),
    intDefault(FG_BITALIGNMENT, 1),
    intDefault(FG_CAMERASIMULATOR_ENABLE, 0),
    intDefault(FG_CAMERASIMULATOR_PATTERN, 3),
    intDefault(FG_CAMERASIMULATOR_PATTERN_OFFSET, 0),
    intDefault(FG_CAMERASIMULATOR_ROLL, 1),
    intDefault(FG_CAMERASIMULATOR_SELECT_MODE, 2),
    intDefault(FG_CAMERASIMULATOR_TRIGGER_MODE, 0),
    intDefault(FG_IMG_SELECT_PERIOD, 1),
    intDefault(FG_IMG_SELECT, 0),
    intDefault(FG_NOISEFILTER, 0),
    intDefault(FG_LUT_TYPE, 3),
    intDefault(FG_SHADING_ENABLE, 0),
    intDefault(FG_SHADING_APPLY_SETTINGS, 1),
    intDefault(FG_AREATRIGGERMODE, 1),
    intDefault(FG_TRIGGERSTATE, 2),
    doubleDefault(FG_TRIGGER_FRAMESPERSECOND, 8.0),
    doubleDefault(FG_TRIGGERIN_DEBOUNCE, 1.0),
    intDefault(FG_TRIGGERIN_SRC, 0),
    intDefault(FG_TRIGGERIN_POLARITY, 0),
    intDefault(FG_TRIGGERIN_DOWNSCALE, 1),
    intDefault(FG_TRIGGERIN_DOWNSCALE_PHASE, 0),
    intDefault(FG_TRIGGERIN_BYPASS_SRC, 0),
    intDefault(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1),
    intDefault(FG_TRIGGER_MULTIPLY_PULSES, 1),
    intDefault(FG_TRIGGERQUEUE_MODE, 0),
    intDefault(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1),
    intDefault(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0),
    doubleDefault(FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0),
    doubleDefault(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4000.0),
    intDefault(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1),
    intDefault(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0),
    doubleDefault(FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0),
    doubleDefault(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4.0),
    intDefault(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1),
    intDefault(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0),
    doubleDefault(FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0),
    doubleDefault(FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0),
    intDefault(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1),
    intDefault(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0),
    doubleDefault(FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0),
    doubleDefault(FG_TRIGGER_PULSEFORMGEN3_WIDTH, 4.0),
    intDefault(FG_TRIGGERCAMERA_OUT_SELECT, 0),
    intDefault(FG_TRIGGERCAMERA_GPO0, 4),
    intDefault(FG_TRIGGERCAMERA_GPO1, 4),
    intDefault(FG_TRIGGERCAMERA_GPO2, 4),
    intDefault(FG_TRIGGERCAMERA_GPO3, 4),
    intDefault(FG_TRIGGERCAMERA_GPO4, 4),
    intDefault(FG_TRIGGERCAMERA_GPO5, 4),
    intDefault(FG_TRIGGERCAMERA_GPO6, 4),
    intDefault(FG_TRIGGERCAMERA_GPO7, 4),
    intDefault(FG_TRIGGEROUT_SELECT0, 6),
    intDefault(FG_TRIGGEROUT_SELECT1, 7),
    intDefault(FG_TRIGGEROUT_SELECT2, 5),
    intDefault(FG_TRIGGEROUT_SELECT3, 5),
    intDefault(FG_TRIGGEROUT_STATS_SOURCE, 0),
};
// clang-format on

}  // namespace tarv::cindara
