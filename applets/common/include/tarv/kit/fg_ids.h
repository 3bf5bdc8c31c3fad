// Ids of the FG_ parameters, under their FG names. The ids are the applets' interface: the same on every
// port, the same an application passes, and the same in every applet that has the parameter (ids are not
// unique across names, so each applet's registry rows stay its authority on which names it has).
#pragma once

#include <cstdint>

namespace tarv::kit::fg {

// clang-format off
constexpr int32_t FG_PIXELFORMAT = 200368;
constexpr int32_t FG_CXP_TRIGGER_PACKET_MODE = 200369;
constexpr int32_t FG_TIMEOUT = 600;
constexpr int32_t FG_APPLET_VERSION = 24020;
constexpr int32_t FG_APPLET_REVISION = 24030;
constexpr int32_t FG_APPLET_ID = 24010;
constexpr int32_t FG_APPLET_BUILD_TIME = 24011;
constexpr int32_t FG_HAP_FILE = 24108;
constexpr int32_t FG_DMASTATUS = 24092;
constexpr int32_t FG_CAMSTATUS = 2000;
constexpr int32_t FG_CAMSTATUS_EXTENDED = 2050;
constexpr int32_t FG_SYSTEMMONITOR_FPGA_TEMPERATURE = 200341;
constexpr int32_t FG_SYSTEMMONITOR_FPGA_VCC_INT = 200342;
constexpr int32_t FG_SYSTEMMONITOR_FPGA_VCC_AUX = 200343;
constexpr int32_t FG_SYSTEMMONITOR_BOARD_POWER = 200344;
constexpr int32_t FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE = 200345;
constexpr int32_t FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE = 200346;
constexpr int32_t FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE = 200347;
constexpr int32_t FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE = 200348;
constexpr int32_t FG_SYSTEMMONITOR_FPGA_DNA = 200349;
constexpr int32_t FG_SYSTEMMONITOR_CHANNEL_CURRENT = 200350;
constexpr int32_t FG_SYSTEMMONITOR_CHANNEL_VOLTAGE = 200351;
constexpr int32_t FG_TRANSFER_LEN = 5210;
constexpr int32_t FG_NR_OF_PROCESSES = 3070;
constexpr int32_t FG_NR_OF_DMAS = 3050;
constexpr int32_t FG_NR_OF_CAMS = 3060;
constexpr int32_t FG_DMA_PORT = 3080;
constexpr int32_t FG_CAM_PORT = 3090;
constexpr int32_t FG_APC_STOP_TIMEOUT = 601;
constexpr int32_t FG_WIDTH = 100;
constexpr int32_t FG_HEIGHT = 200;
constexpr int32_t FG_XOFFSET = 300;
constexpr int32_t FG_YOFFSET = 400;
constexpr int32_t FG_FILLLEVEL = 110086;
constexpr int32_t FG_OVERFLOW = 110087;
constexpr int32_t FG_FORMAT = 700;
constexpr int32_t FG_BITALIGNMENT = 4010;
constexpr int32_t FG_PIXELDEPTH = 4000;
constexpr int32_t FG_CAMERASIMULATOR_ENABLE = 30099;
constexpr int32_t FG_CAMERASIMULATOR_WIDTH = 30102;
constexpr int32_t FG_CAMERASIMULATOR_LINE_GAP = 30105;
constexpr int32_t FG_CAMERASIMULATOR_HEIGHT = 200322;
constexpr int32_t FG_CAMERASIMULATOR_FRAME_GAP = 200325;
constexpr int32_t FG_CAMERASIMULATOR_PATTERN = 200326;
constexpr int32_t FG_CAMERASIMULATOR_PATTERN_OFFSET = 200356;
constexpr int32_t FG_CAMERASIMULATOR_ROLL = 200327;
constexpr int32_t FG_CAMERASIMULATOR_SELECT_MODE = 200328;
constexpr int32_t FG_CAMERASIMULATOR_PIXEL_FREQUENCY = 30106;
constexpr int32_t FG_CAMERASIMULATOR_LINERATE = 200329;
constexpr int32_t FG_CAMERASIMULATOR_FRAMERATE = 200352;
constexpr int32_t FG_CAMERASIMULATOR_TRIGGER_MODE = 200355;
constexpr int32_t FG_CAMERASIMULATOR_ACTIVE = 30101;
constexpr int32_t FG_CAMERASIMULATOR_PASSIVE = 30100;
constexpr int32_t FG_IMG_SELECT_PERIOD = 25110;
constexpr int32_t FG_IMG_SELECT = 25111;
constexpr int32_t FG_LUT_TYPE = 110017;
constexpr int32_t FG_LUT_IMPLEMENTATION_TYPE = 300006;
constexpr int32_t FG_LUT_IN_BITS = 300007;
constexpr int32_t FG_LUT_OUT_BITS = 300008;
constexpr int32_t FG_LUT_VALUE = 300001;
constexpr int32_t FG_LUT_CUSTOM_FILE = 300000;
constexpr int32_t FG_LUT_SAVE_FILE = 110021;
constexpr int32_t FG_PROCESSING_OFFSET = 300004;
constexpr int32_t FG_PROCESSING_GAIN = 300002;
constexpr int32_t FG_PROCESSING_GAMMA = 300003;
constexpr int32_t FG_PROCESSING_INVERT = 300005;
constexpr int32_t FG_AREATRIGGERMODE = 300200;
constexpr int32_t FG_TRIGGERSTATE = 300201;
constexpr int32_t FG_TRIGGER_FRAMESPERSECOND = 90;
constexpr int32_t FG_TRIGGER_EXCEEDED_PERIOD_LIMITS = 300202;
constexpr int32_t FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR = 300203;
constexpr int32_t FG_TRIGGERIN_DEBOUNCE = 300204;
constexpr int32_t FG_DIGIO_INPUT = 14010;
constexpr int32_t FG_TRIGGERCAMERA_INPUT_MONITOR = 200339;
constexpr int32_t FG_TRIGGERCAMERA_GPI_MONITOR = 200340;
constexpr int32_t FG_TRIGGERIN_SRC = 8110;
constexpr int32_t FG_TRIGGERIN_POLARITY = 8116;
constexpr int32_t FG_TRIGGERIN_DOWNSCALE = 300205;
constexpr int32_t FG_TRIGGERIN_DOWNSCALE_PHASE = 300206;
constexpr int32_t FG_TRIGGERIN_BYPASS_SRC = 300243;
constexpr int32_t FG_SENDSOFTWARETRIGGER = 8800;
constexpr int32_t FG_SOFTWARETRIGGER_IS_BUSY = 110075;
constexpr int32_t FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL = 8802;
constexpr int32_t FG_TRIGGERIN_STATS_PULSECOUNT = 300207;
constexpr int32_t FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR = 300208;
constexpr int32_t FG_TRIGGERIN_STATS_FREQUENCY = 300209;
constexpr int32_t FG_TRIGGER_MULTIPLY_PULSES = 300213;
constexpr int32_t FG_TRIGGERQUEUE_MODE = 300214;
constexpr int32_t FG_TRIGGERQUEUE_FILLLEVEL = 300215;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE = 300216;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE = 300217;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN0_DELAY = 300218;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN0_WIDTH = 300219;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE = 300220;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE = 300221;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN1_DELAY = 300222;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN1_WIDTH = 300223;
constexpr int32_t FG_TRIGGERCAMERA_OUT_SELECT = 200338;
constexpr int32_t FG_TRIGGERCAMERA_GPO0 = 200330;
constexpr int32_t FG_TRIGGERCAMERA_GPO1 = 200331;
constexpr int32_t FG_TRIGGERCAMERA_GPO2 = 200332;
constexpr int32_t FG_TRIGGERCAMERA_GPO3 = 200333;
constexpr int32_t FG_TRIGGERCAMERA_GPO4 = 200334;
constexpr int32_t FG_TRIGGERCAMERA_GPO5 = 200335;
constexpr int32_t FG_TRIGGERCAMERA_GPO6 = 200336;
constexpr int32_t FG_TRIGGERCAMERA_GPO7 = 200337;
constexpr int32_t FG_TRIGGEROUT_SELECT0 = 300232;
constexpr int32_t FG_TRIGGEROUT_SELECT1 = 300233;
constexpr int32_t FG_TRIGGEROUT_STATS_SOURCE = 300236;
constexpr int32_t FG_TRIGGEROUT_STATS_PULSECOUNT = 300237;
constexpr int32_t FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR = 300238;
constexpr int32_t FG_MISSING_CAMERA_FRAME_RESPONSE = 300248;
constexpr int32_t FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR = 300249;
// clang-format on

// Get-only id without an FG name: the value buffer holds an FG name on entry and its description on return.
constexpr int32_t kDescriptionQueryId = 24114;

}  // namespace tarv::kit::fg
