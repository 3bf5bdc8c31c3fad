#include "tree.h"

#include <limits>

#include "enumerations.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::cindara {
using namespace kit::fg;
namespace {

using kit::TreeRow;
using namespace kit::rows;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr const char* kMicroseconds = "\xB5s";  // the micro sign of Windows-1252, then 's'
constexpr uint8_t kPort0 = 0x01;
constexpr uint8_t kPort1 = 0x02;

}  // namespace

// Access 3 marks the region of interest, the output format and the shading apply command: read-write
// without bit 2. Port 1 alone offers the synchronized trigger mode (it has a slave-mode register). Three
// display names keep the trailing blank they are shown with.
// clang-format off
const TreeRow treeRows[] = {
    enumNode("CoaXPress", "Pixel Format", FG_PIXELFORMAT, kit::pixelFormatMono8Entries, 7, 1, ""),
    enumNode("CoaXPress", "CXP Trigger Packet Mode", FG_CXP_TRIGGER_PACKET_MODE, kit::cxpTriggerPacketModeEntries, 7, 1, ""),
    intNode("ROI", "Width", FG_WIDTH, 32, 16384, 16, 3, 2, "pixel"),
    intNode("ROI", "Height", FG_HEIGHT, 2, 65535, 1, 3, 2, "pixel"),
    intNode("ROI", "XOffset", FG_XOFFSET, 0, 16352, 16, 3, 2, "pixel"),
    intNode("ROI", "YOffset", FG_YOFFSET, 0, 16777216, 1, 3, 2, "pixel"),
    doubleNode("Trigger/Trigger Input/External", "Input Debounce", FG_TRIGGERIN_DEBOUNCE, 0.048, 1.512, 0.024, 7, 1, kMicroseconds),
    intNode("Trigger/Trigger Input/External", "Digital Input", FG_DIGIO_INPUT, 0, 255, 1, 1, 1, ""),
    intNode("Trigger/Trigger Input/External", "Camera Trigger Input", FG_TRIGGERCAMERA_INPUT_MONITOR, 0, 1, 1, 1, 1, ""),
    intNode("Trigger/Trigger Input/External", "Camera GPI Input", FG_TRIGGERCAMERA_GPI_MONITOR, 0, 255, 1, 1, 1, ""),
    enumNode("Trigger/Trigger Input/External", "Source", FG_TRIGGERIN_SRC, kit::triggerInSourceEntries, 7, 1, ""),
    enumNode("Trigger/Trigger Input/External", "Polarity", FG_TRIGGERIN_POLARITY, kit::triggerInPolarityEntries, 7, 1, ""),
    intNode("Trigger/Trigger Input/External", "Input Downscale", FG_TRIGGERIN_DOWNSCALE, 1, 2147483647, 1, 7, 2, ""),
    intNode("Trigger/Trigger Input/External", "Downscale Phase", FG_TRIGGERIN_DOWNSCALE_PHASE, 0, 0xFFFFFFFE, 1, 7, 2, ""),
    enumNode("Trigger/Trigger Input/External", "Bypass Source", FG_TRIGGERIN_BYPASS_SRC, kit::triggerInSourceEntries, 7, 1, ""),
    intNode("Trigger/Trigger Input/Software Trigger", "Send Pulses", FG_SENDSOFTWARETRIGGER, 1, 1, 1, 7, 2, "pulses"),
    enumNode("Trigger/Trigger Input/Software Trigger", "Software Trigger Busy", FG_SOFTWARETRIGGER_IS_BUSY, kit::busyFlagEntries, 1, 1, ""),
    intNode("Trigger/Trigger Input/Software Trigger", "Software Trigger Queue Filllevel", FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, 0, 2040, 1, 1, 2, "pulses"),
    intNode("Trigger/Trigger Input/Statistics", "Input Pulses", FG_TRIGGERIN_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
    enumNode("Trigger/Trigger Input/Statistics", "Clear Pulse Count", FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, kit::applyEntries, 7, 1, ""),
    doubleNode("Trigger/Trigger Input/Statistics", "Current Frequency", FG_TRIGGERIN_STATS_FREQUENCY, 0.0, 62500000.0, kEpsilon, 1, 1, "Hz"),
    doubleNode("Trigger/Trigger Input/Statistics", "Minimum Frequency", FG_TRIGGERIN_STATS_MINFREQUENCY, 0.0, 62500000.0, kEpsilon, 1, 1, "Hz"),
    doubleNode("Trigger/Trigger Input/Statistics", "Maximum Frequency", FG_TRIGGERIN_STATS_MAXFREQUENCY, 0.0, 62500000.0, kEpsilon, 1, 1, "Hz"),
    enumNode("Trigger/Trigger Input/Statistics", "Clear MinMax Frequency", FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, kit::applyEntries, 7, 1, ""),
    intNode("Trigger/Sequencer", "Upscale Trigger Pulses", FG_TRIGGER_MULTIPLY_PULSES, 1, 65535, 1, 7, 1, ""),
    enumNode("Trigger/Queue", "Queue Mode", FG_TRIGGERQUEUE_MODE, kit::onOffEntries, 7, 1, ""),
    intNode("Trigger/Queue", "Filllevel", FG_TRIGGERQUEUE_FILLLEVEL, 0, 2040, 1, 1, 1, "pulses"),
    intNode("Trigger/Pulse Form Generator 0", "Downscale", FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 0", "Phase", FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 0", "Delay", FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, 34000000.0, 0.016, 7, 1, kMicroseconds),
    doubleNode("Trigger/Pulse Form Generator 0", "Signal Width", FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.0, 68000000.0, 0.016, 7, 1, kMicroseconds),
    intNode("Trigger/Pulse Form Generator 1", "Downscale", FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 1", "Phase", FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 1", "Delay", FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0, 34000000.0, 0.016, 7, 1, kMicroseconds),
    doubleNode("Trigger/Pulse Form Generator 1", "Signal Width", FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1.0, 68000000.0, 0.016, 7, 1, kMicroseconds),
    intNode("Trigger/Pulse Form Generator 2", "Downscale", FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 2", "Phase", FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 2", "Delay", FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0, 34000000.0, 0.016, 7, 1, kMicroseconds),
    doubleNode("Trigger/Pulse Form Generator 2", "Signal Width", FG_TRIGGER_PULSEFORMGEN2_WIDTH, 1.0, 68000000.0, 0.016, 7, 1, kMicroseconds),
    intNode("Trigger/Pulse Form Generator 3", "Downscale", FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 3", "Phase", FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 3", "Delay", FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0, 34000000.0, 0.016, 7, 1, kMicroseconds),
    doubleNode("Trigger/Pulse Form Generator 3", "Signal Width", FG_TRIGGER_PULSEFORMGEN3_WIDTH, 1.0, 68000000.0, 0.016, 7, 1, kMicroseconds),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera Trigger Out Mapping", FG_TRIGGERCAMERA_OUT_SELECT, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO0 Mapping", FG_TRIGGERCAMERA_GPO0, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO1 Mapping", FG_TRIGGERCAMERA_GPO1, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO2 Mapping", FG_TRIGGERCAMERA_GPO2, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO3 Mapping", FG_TRIGGERCAMERA_GPO3, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO4 Mapping", FG_TRIGGERCAMERA_GPO4, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO5 Mapping", FG_TRIGGERCAMERA_GPO5, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO6 Mapping", FG_TRIGGERCAMERA_GPO6, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO7 Mapping", FG_TRIGGERCAMERA_GPO7, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Trigger Exceeded Period Limits", FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, kit::yesNoEntries, 1, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Clear Exceeded Period Limits Register", FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, kit::applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Source", FG_TRIGGEROUT_STATS_SOURCE, kit::fourPulseGeneratorEntries, 7, 1, ""),
    intNode("Trigger/Digital Output/Statistics", "Pulse Count", FG_TRIGGEROUT_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
    enumNode("Trigger/Digital Output/Statistics", "Clear pulse counter", FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, kit::applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Missing Camera Frame Response", FG_MISSING_CAMERA_FRAME_RESPONSE, kit::yesNoEntries, 1, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Clear Frame Response Register", FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, kit::applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 0", FG_TRIGGEROUT_SELECT0, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 1", FG_TRIGGEROUT_SELECT1, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 2", FG_TRIGGEROUT_SELECT2, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 3", FG_TRIGGEROUT_SELECT3, kit::fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger", "Area Trigger Mode", FG_AREATRIGGERMODE, kit::areaTriggerModeEntries, 7, 1, "", kPort0),
    enumNode("Trigger", "Area Trigger Mode", FG_AREATRIGGERMODE, kit::areaTriggerModeWithSyncEntries, 7, 1, "", kPort1),
    enumNode("Trigger", "Trigger State", FG_TRIGGERSTATE, kit::triggerStateEntries, 7, 1, ""),
    doubleNode("Trigger", "Frames/Sec", FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337, 12500000.0, kEpsilon, 7, 2, "Hz"),
    intNode("Overflow", "Buffer fill level", FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
    intNode("Overflow", "Buffer overflow", FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
    intNode("Image Selector", "Image select period", FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
    intNode("Image Selector", "Image select", FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
    textNode("Shading Correction/Auto Shading Correction", "Black Image", FG_SHADING_BLACK_FILENAME, "*.tif *.tiff", 7, 1, ""),
    textNode("Shading Correction/Auto Shading Correction", "Gray Image", FG_SHADING_GRAY_FILENAME, "*.tif *.tiff", 7, 1, ""),
    enumNode("Shading Correction/Auto Shading Correction", "Gain Correction Mode ", FG_SHADING_GAIN_CORRECTION_MODE, gainCorrectionModeEntries, 7, 1, ""),
    doubleNode("Shading Correction/Auto Shading Correction", "Gain Normalization Value", FG_SHADING_GAIN_NORMALIZATION_VALUE, 0.0, 255.0, 0.015625, 7, 1, ""),
    intNode("Shading Correction/Auto Shading Correction", "Dead Pixel Interpolation Threshold", FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, 255, 1, 7, 1, ""),
    enumNode("Shading Correction/Auto Shading Correction", "Apply Settings ", FG_SHADING_APPLY_SETTINGS, kit::applyEntries, 3, 1, ""),
    enumNode("Shading Correction", "Enable", FG_SHADING_ENABLE, kit::onOffEntries, 7, 1, ""),
    enumNode("Shading Correction", "Dead Pixel Interpolation ", FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, kit::onOffEntries, 7, 1, ""),
    enumNode("Noise Filter", "Noise Filter", FG_NOISEFILTER, kit::onOffEntries, 7, 1, ""),
    enumNode("Lookup Table/Applet Properties", "LUT Implementation Type", FG_LUT_IMPLEMENTATION_TYPE, kit::lutImplementationTypeEntries, 1, 1, ""),
    intNode("Lookup Table/Applet Properties", "LUT In Bits", FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
    intNode("Lookup Table/Applet Properties", "LUT Out Bits", FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
    enumNode("Lookup Table", "Type", FG_LUT_TYPE, kit::lutTypeEntries, 7, 1, ""),
    intArrayNode("Lookup Table", "LUT Values", FG_LUT_VALUE, 256, 0, 255, 1, 7, 1, ""),
    textNode("Lookup Table", "Load File", FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
    textNode("Lookup Table", "Save File", FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
    doubleNode("Processing", "Offset", FG_PROCESSING_OFFSET, -1.0, 1.0, kEpsilon, 7, 1, ""),
    doubleNode("Processing", "Gain", FG_PROCESSING_GAIN, 0.0, 256.0, kEpsilon, 7, 1, ""),
    doubleNode("Processing", "Gamma", FG_PROCESSING_GAMMA, -1000.0, 1000.0, kEpsilon, 7, 1, ""),
    enumNode("Processing", "Invert", FG_PROCESSING_INVERT, kit::onOffEntries, 7, 1, ""),
    enumNode("Output Format", "Output Format", FG_FORMAT, kit::grayFormatEntries, 3, 1, ""),
    enumNode("Output Format", "Alignment", FG_BITALIGNMENT, kit::bitAlignmentEntries, 7, 1, ""),
    intNode("Output Format", "Pixel Depth", FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"),
    enumNode("Camera Simulator", "Image Source", FG_CAMERASIMULATOR_ENABLE, kit::cameraSimulatorEnableEntries, 7, 1, ""),
    intNode("Camera Simulator", "Width", FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"),
    intNode("Camera Simulator", "Line Gap", FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2, "pixel"),
    intNode("Camera Simulator", "Height", FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"),
    intNode("Camera Simulator", "Frame Gap", FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2, "pixel"),
    enumNode("Camera Simulator", "Pattern", FG_CAMERASIMULATOR_PATTERN, kit::cameraSimulatorPatternEntries, 7, 1, ""),
    intNode("Camera Simulator", "Pattern Offset", FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, 255, 1, 7, 2, "pixel value"),
    enumNode("Camera Simulator", "Roll", FG_CAMERASIMULATOR_ROLL, kit::onOffEntries, 7, 1, ""),
    enumNode("Camera Simulator", "Speed Mode", FG_CAMERASIMULATOR_SELECT_MODE, kit::cameraSimulatorSelectModeEntries, 7, 1, ""),
    doubleNode("Camera Simulator", "Pixel Frequency", FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0, 4000.0, kEpsilon, 7, 2, "MHz"),
    doubleNode("Camera Simulator", "Line Rate", FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, kEpsilon, 7, 2, "Hz"),
    doubleNode("Camera Simulator", "Framerate", FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0, kEpsilon, 7, 2, "Hz"),
    enumNode("Camera Simulator", "Trigger Mode", FG_CAMERASIMULATOR_TRIGGER_MODE, kit::cameraSimulatorTriggerModeEntries, 7, 1, ""),
    intNode("Camera Simulator", "Active Parts", FG_CAMERASIMULATOR_ACTIVE, 2, 2000, 1, 1, 1, "pixel"),
    intNode("Camera Simulator", "Passive Parts", FG_CAMERASIMULATOR_PASSIVE, 2, 2000, 1, 1, 1, "pixel"),
    intNode("Miscellaneous", "Timeout", FG_TIMEOUT, 2, 2147483646, 1, 7, 1, "seconds"),
    intNode("Miscellaneous", "Applet version", FG_APPLET_VERSION, 0, 0, 0, 1, 1, ""),
    intNode("Miscellaneous", "Applet revision", FG_APPLET_REVISION, 0, 0, 0, 1, 1, ""),
    textNode("Miscellaneous", "Applet Id", FG_APPLET_ID, "", 1, 1, ""),
    textNode("Miscellaneous", "Build Time", FG_APPLET_BUILD_TIME, "", 1, 1, ""),
    textNode("Miscellaneous", "HAP file", FG_HAP_FILE, "*.hap", 1, 1, ""),
    intNode("Miscellaneous", "DMA Status", FG_DMASTATUS, 0, 0, 0, 1, 1, ""),
    intNode("Miscellaneous", "Camera Status", FG_CAMSTATUS, 0, 1, 1, 1, 1, ""),
    intNode("Miscellaneous", "Camera Status Extended", FG_CAMSTATUS_EXTENDED, 0, 255, 1, 1, 1, ""),
    doubleNode("Miscellaneous", "FGPA Temperature", FG_SYSTEMMONITOR_FPGA_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "FGPA Vcc Int", FG_SYSTEMMONITOR_FPGA_VCC_INT, -1000.0, 1000.0, 0.0, 1, 1, "V"),
    doubleNode("Miscellaneous", "FGPA Vcc Aux", FG_SYSTEMMONITOR_FPGA_VCC_AUX, -1000.0, 1000.0, 0.0, 1, 1, "V"),
    doubleNode("Miscellaneous", "Board Power", FG_SYSTEMMONITOR_BOARD_POWER, -1000.0, 1000.0, 0.0, 1, 1, "W"),
    doubleNode("Miscellaneous", "CXP Chip Temperature", FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "RAM Chip Temperature", FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "CXP Power Regulator Temperature", FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "Power Regulator Temperature", FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    uint64Node("Miscellaneous", "FPGA DNA", FG_SYSTEMMONITOR_FPGA_DNA, 0, 0x1FFFFFFFFFFFFFF, 0, 1, 1, ""),
    doubleArrayNode("Miscellaneous", "Channel Current", FG_SYSTEMMONITOR_CHANNEL_CURRENT, 4, -100000.0, 100000.0, 0.0, 1, 1, "A"),
    doubleArrayNode("Miscellaneous", "Channel Voltage", FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, 4, -100000.0, 100000.0, 0.0, 1, 1, "V"),
};
// clang-format on

}  // namespace tarv::cindara
