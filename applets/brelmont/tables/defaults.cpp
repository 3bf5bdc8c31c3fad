#include "defaults.h"

#include "tarv/kit/fg_ids.h"

namespace tarv::brelmont {

using namespace kit::fg;

using kit::doubleDefault;
using kit::intDefault;

const kit::DefaultRow defaultRows[] = {
    intDefault(FG_PIXELFORMAT, 257),  // Mono8
    intDefault(FG_CXP_TRIGGER_PACKET_MODE, 0),
    intDefault(FG_TIMEOUT, 1000000),
    intDefault(FG_WIDTH, 1024),
    intDefault(FG_HEIGHT, 1024),
    intDefault(FG_XOFFSET, 0),
    intDefault(FG_YOFFSET, 0),
    intDefault(FG_FORMAT, 3),        // FG_GRAY
    intDefault(FG_BITALIGNMENT, 1),  // FG_LEFT_ALIGNED
    intDefault(FG_CAMERASIMULATOR_ENABLE, 0),
    intDefault(FG_CAMERASIMULATOR_PATTERN, 3),  // FG_DIAGONAL
    intDefault(FG_CAMERASIMULATOR_PATTERN_OFFSET, 0),
    intDefault(FG_CAMERASIMULATOR_ROLL, 1),
    intDefault(FG_CAMERASIMULATOR_SELECT_MODE, 2),  // FG_FRAMERATE
    intDefault(FG_CAMERASIMULATOR_TRIGGER_MODE, 0),
    intDefault(FG_IMG_SELECT_PERIOD, 1),
    intDefault(FG_IMG_SELECT, 0),
    intDefault(FG_LUT_TYPE, 3),         // LUT_TYPE_PROCESSING
    intDefault(FG_AREATRIGGERMODE, 1),  // ATM_GENERATOR
    intDefault(FG_TRIGGERSTATE, 2),     // TS_SYNC_STOP
    doubleDefault(FG_TRIGGER_FRAMESPERSECOND, 8.0),
    doubleDefault(FG_TRIGGERIN_DEBOUNCE, 1.0),
    intDefault(FG_TRIGGERIN_SRC, 0),
    intDefault(FG_TRIGGERIN_POLARITY, 0),
    intDefault(FG_TRIGGERIN_DOWNSCALE, 1),
    intDefault(FG_TRIGGERIN_DOWNSCALE_PHASE, 0),
    intDefault(FG_TRIGGERIN_BYPASS_SRC, 0),
    intDefault(FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1),  // FG_APPLY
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
    intDefault(FG_TRIGGERCAMERA_OUT_SELECT, 0),  // PULSEGEN0
    intDefault(FG_TRIGGERCAMERA_GPO0, 4),        // GND
    intDefault(FG_TRIGGERCAMERA_GPO1, 4),
    intDefault(FG_TRIGGERCAMERA_GPO2, 4),
    intDefault(FG_TRIGGERCAMERA_GPO3, 4),
    intDefault(FG_TRIGGERCAMERA_GPO4, 4),
    intDefault(FG_TRIGGERCAMERA_GPO5, 4),
    intDefault(FG_TRIGGERCAMERA_GPO6, 4),
    intDefault(FG_TRIGGERCAMERA_GPO7, 4),
    intDefault(FG_TRIGGEROUT_SELECT0, 6),  // NOT_PULSEGEN0
    intDefault(FG_TRIGGEROUT_SELECT1, 7),  // NOT_PULSEGEN1
    intDefault(FG_TRIGGEROUT_STATS_SOURCE, 0),
};

}  // namespace tarv::brelmont
