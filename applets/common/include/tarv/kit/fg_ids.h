// Ids of the FG_ parameters, under their FG names. The ids are the applets' interface: the same on every
// port, the same an application passes, and the same in every applet that has the parameter (ids are not
// unique across names, so each applet's registry rows stay its authority on which names it has).
#pragma once

#include <cstdint>

namespace tarv::kit::fg {

// clang-format off
constexpr int32_t FG_PIXELFORMAT = 200368;
// Line order means nothing here: ids are neither sorted nor contiguous, and the dispatcher finds
// an id through its perfect hash, never by its place in this list.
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
// In the gray line-scan tree the width starts at the applet's smallest width and moves on the
// form's pixel step, 16 in the two-camera form, so widths go minimum, minimum + 16, and so on, up
// to 16384.
constexpr int32_t FG_WIDTH = 100;
constexpr int32_t FG_HEIGHT = 200;
// The X offset moves on the same pixel step as the width and reaches only as far as the width
// leaves of a line.
constexpr int32_t FG_XOFFSET = 300;
constexpr int32_t FG_YOFFSET = 400;
// The status values report a port's fill level as the fullest of its DRAM buffers, two per port in
// the two-camera form, each read through a BufferFillLevel register row.
constexpr int32_t FG_FILLLEVEL = 110086;
constexpr int32_t FG_OVERFLOW = 110087;
// The gray line-scan applets cache 3 here before the defaults run, the 8-bit gray output of
// cacheRows, and offer the value as an enumeration node of the form's output formats.
constexpr int32_t FG_FORMAT = 700;
// Cached as 1 before the defaults run; the two-camera form writes the value to the hardware as
// given.
constexpr int32_t FG_BITALIGNMENT = 4010;
// Answered from the form's pixelDepth, which statusValuesConfig copies over the 8-bit default of
// version3Status8Bit.
constexpr int32_t FG_PIXELDEPTH = 4000;
constexpr int32_t FG_CUSTOM_BIT_SHIFT_RIGHT = 200396;
// In the gray line-scan applets the simulator's cache rows start in speed mode 1, and its start-up
// step sets start values without writing a register.
constexpr int32_t FG_CAMERASIMULATOR_ENABLE = 30099;
constexpr int32_t FG_CAMERASIMULATOR_WIDTH = 30102;
constexpr int32_t FG_CAMERASIMULATOR_LINE_GAP = 30105;
constexpr int32_t FG_CAMERASIMULATOR_HEIGHT = 200322;
constexpr int32_t FG_CAMERASIMULATOR_FRAME_GAP = 200325;
constexpr int32_t FG_CAMERASIMULATOR_PATTERN = 200326;
constexpr int32_t FG_CAMERASIMULATOR_PATTERN_OFFSET = 200356;
constexpr int32_t FG_CAMERASIMULATOR_ROLL = 200327;
constexpr int32_t FG_CAMERASIMULATOR_SELECT_MODE = 200328;
// For the two-camera form this is 12 pixels per 8 ns clock: 12 / 8e-9 s = 1.5e9 pixels per second,
// given as 1500 MHz.
constexpr int32_t FG_CAMERASIMULATOR_PIXEL_FREQUENCY = 30106;
constexpr int32_t FG_CAMERASIMULATOR_LINERATE = 200329;
constexpr int32_t FG_CAMERASIMULATOR_FRAMERATE = 200352;
constexpr int32_t FG_CAMERASIMULATOR_TRIGGER_MODE = 200355;
constexpr int32_t FG_CAMERASIMULATOR_ACTIVE = 30101;
constexpr int32_t FG_CAMERASIMULATOR_PASSIVE = 30100;
constexpr int32_t FG_IMG_SELECT_PERIOD = 25110;
constexpr int32_t FG_IMG_SELECT = 25111;
// Cached as 3 before the defaults run in the gray line-scan applets.
constexpr int32_t FG_LUT_TYPE = 110017;
constexpr int32_t FG_NOISEFILTER = 110016;
constexpr int32_t FG_LUT_IMPLEMENTATION_TYPE = 300006;
// The gray table's entry count follows from this width: cacheRows gets 1 << inBits entries, so 12
// bits give 4096.
constexpr int32_t FG_LUT_IN_BITS = 300007;
constexpr int32_t FG_LUT_OUT_BITS = 300008;
// Cached as an array of lutEntries uint32 values that starts at 0; the tree's array node holds the
// same count, with limits 0 to the form's largest entry and step 1.
constexpr int32_t FG_LUT_VALUE = 300001;
constexpr int32_t FG_LUT_CUSTOM_FILE = 300000;
constexpr int32_t FG_LUT_SAVE_FILE = 110021;
constexpr int32_t FG_PROCESSING_OFFSET = 300004;
// The gray line-scan tree takes this node's largest value from the form's gainMax.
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
constexpr int32_t FG_TRIGGERIN_STATS_MINFREQUENCY = 300210;
constexpr int32_t FG_TRIGGERIN_STATS_MAXFREQUENCY = 300211;
constexpr int32_t FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR = 300212;
constexpr int32_t FG_TRIGGER_MULTIPLY_PULSES = 300213;
constexpr int32_t FG_TRIGGERQUEUE_MODE = 300214;
constexpr int32_t FG_TRIGGERQUEUE_FILLLEVEL = 300215;
// Each pulse-form generator takes four consecutive ids in the order downscale, phase, delay,
// width, so generator n's downscale is 300216 + 4n; generator 2's width, for example, is 300216 +
// 8 + 3 = 300227.
constexpr int32_t FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE = 300216;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE = 300217;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN0_DELAY = 300218;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN0_WIDTH = 300219;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE = 300220;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE = 300221;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN1_DELAY = 300222;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN1_WIDTH = 300223;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE = 300224;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE = 300225;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN2_DELAY = 300226;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN2_WIDTH = 300227;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE = 300228;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE = 300229;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN3_DELAY = 300230;
constexpr int32_t FG_TRIGGER_PULSEFORMGEN3_WIDTH = 300231;
constexpr int32_t FG_TRIGGERCAMERA_OUT_SELECT = 200338;
// GPO0 to GPO7 are consecutive (200330 to 200337), so output n is 200330 + n; the output select
// sits just after them at 200338.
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
constexpr int32_t FG_TRIGGEROUT_SELECT2 = 300234;
constexpr int32_t FG_TRIGGEROUT_SELECT3 = 300235;
// Outputs 4 to 7 are not SELECT0 + n: they take 300244 to 300247, after the ids of the stats and
// bypass parameters, so an index-to-id mapping must treat the two halves apart.
constexpr int32_t FG_TRIGGEROUT_SELECT4 = 300244;
constexpr int32_t FG_TRIGGEROUT_SELECT5 = 300245;
constexpr int32_t FG_TRIGGEROUT_SELECT6 = 300246;
constexpr int32_t FG_TRIGGEROUT_SELECT7 = 300247;
constexpr int32_t FG_TRIGGEROUT_STATS_SOURCE = 300236;
constexpr int32_t FG_TRIGGEROUT_STATS_PULSECOUNT = 300237;
constexpr int32_t FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR = 300238;
constexpr int32_t FG_MISSING_CAMERA_FRAME_RESPONSE = 300248;
constexpr int32_t FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR = 300249;
constexpr int32_t FG_SHADING_GRAY_FILENAME = 300101;
constexpr int32_t FG_SHADING_BLACK_FILENAME = 300103;
constexpr int32_t FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE = 300104;
constexpr int32_t FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD = 300105;
constexpr int32_t FG_SHADING_GAIN_CORRECTION_MODE = 300106;
constexpr int32_t FG_SHADING_APPLY_SETTINGS = 300107;
constexpr int32_t FG_SHADING_GAIN_NORMALIZATION_VALUE = 300108;
constexpr int32_t FG_SHADING_ENABLE = 300109;
constexpr int32_t FG_LUT_VALUE_RED = 300009;
constexpr int32_t FG_LUT_VALUE_GREEN = 300010;
constexpr int32_t FG_LUT_VALUE_BLUE = 300011;
constexpr int32_t FG_SCALINGFACTOR_RED = 13000;
constexpr int32_t FG_SCALINGFACTOR_BLUE = 13010;
constexpr int32_t FG_SCALINGFACTOR_GREEN = 13030;
// clang-format on

// Line-scan applets: mirroring and the line-scan trigger. FG_IMGTRIGGERINPOLARITY shares its id with
// FG_TRIGGERIN_POLARITY of the area-scan applets; no applet has both.
// clang-format off
constexpr int32_t FG_REVERSE_X = 300110;
// The gray line-scan applets serve this block through their LineScanTrigger component, with its
// own cache, tree and default rows.
constexpr int32_t FG_LINETRIGGERMODE = 8102;
constexpr int32_t FG_EXSYNCON = 8300;
constexpr int32_t FG_LINETRIGGERINSRC = 8112;
constexpr int32_t FG_LINETRIGGERINPOLARITY = 8115;
constexpr int32_t FG_LINETRIGGERDEBOUNCING = 110063;
constexpr int32_t FG_LINE_DOWNSCALE = 24040;
constexpr int32_t FG_LINE_DOWNSCALEINIT = 24050;
constexpr int32_t FG_SHAFTENCODERON = 9110;
constexpr int32_t FG_SHAFTENCODERMODE = 110065;
constexpr int32_t FG_SHAFTENCODERINSRC = 9100;
constexpr int32_t FG_SHAFTENCODERLEADING = 9120;
constexpr int32_t FG_SHAFTENCODER_COMPENSATION_ENABLE = 200370;
constexpr int32_t FG_SHAFTENCODER_COMPENSATION_COUNT = 200371;
constexpr int32_t FG_LINEPERIODE = 96;
constexpr int32_t FG_LINEEXPOSURE = 10030;
constexpr int32_t FG_EXSYNCPOLARITY = 8420;
constexpr int32_t FG_LINETRIGGERDELAY = 8900;
constexpr int32_t FG_IMGTRIGGERMODE = 8104;
constexpr int32_t FG_IMGTRIGGERON = 8106;
constexpr int32_t FG_FLASHON = 8600;
constexpr int32_t FG_IMGTRIGGER_ASYNC_HEIGHT = 110067;
constexpr int32_t FG_IMGTRIGGER_IS_BUSY = 110066;
constexpr int32_t FG_IMGTRIGGERINSRC = 8113;
constexpr int32_t FG_IMGTRIGGERINPOLARITY = 8116;
constexpr int32_t FG_IMGTRIGGERGATEDELAY = 8118;
constexpr int32_t FG_IMGTRIGGERDEBOUNCING = 110064;
constexpr int32_t FG_FLASH_POLARITY = 24060;
constexpr int32_t FG_STROBEPULSEDELAY = 8700;
// Its id, 8801, differs from FG_SENDSOFTWARETRIGGER's 8800 of the area-scan block, so each
// applet's dispatch rows decide which of the two it answers.
constexpr int32_t FG_SETSOFTWARETRIGGER = 8801;
constexpr int32_t FG_DIGIO_OUTPUT = 14020;
// clang-format on

// Get-only id without an FG name: the value buffer holds an FG name on entry and its description on return.
constexpr int32_t kDescriptionQueryId = 24114;
// Get-only id without an FG name: the parameters that narrow an id's range (see dispatcher.h).
constexpr int32_t kNarrowingQueryId = 24115;
// Get-only id without an FG name: the grid an id's values are kept on (see dispatcher.h).
constexpr int32_t kGridQueryId = 24116;

}  // namespace tarv::kit::fg
