#include "tree.h"

#include <limits>

#include "enumerations.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::elvanor {
namespace {

using kit::TreeRow;
using namespace kit::fg;
using namespace kit::rows;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// Width and X offset move in steps of 4 pixels; a line holds at most 16384 pixels.
// clang-format off
constexpr TreeRow cameraAndRoi[] = {
    enumNode("CoaXPress", "Pixel Format", FG_PIXELFORMAT, pixelFormatRgb8Entries, 7, 1, ""),
    enumNode("CoaXPress", "CXP Trigger Packet Mode", FG_CXP_TRIGGER_PACKET_MODE, kit::cxpTriggerPacketModeEntries, 7, 1, ""),
    intNode("ROI", "Width", FG_WIDTH, 8, 16384, 4, 3, 2, "pixel"),
    intNode("ROI", "Height", FG_HEIGHT, 8, 65535, 1, 3, 2, "pixel"),
    intNode("ROI", "XOffset", FG_XOFFSET, 0, 16376, 4, 3, 2, "pixel"),
    intNode("ROI", "YOffset", FG_YOFFSET, 0, 16777216, 1, 3, 2, "pixel"),
};

// The white-balance gains hold ten fraction bits.
constexpr TreeRow imagePathAndStatus[] = {
    intNode("Overflow", "Buffer fill level", FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
    intNode("Overflow", "Buffer overflow", FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
    intNode("Image Selector", "Image select period", FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
    intNode("Image Selector", "Image select", FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
    doubleNode("White Balance", "Red Gain", FG_SCALINGFACTOR_RED, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
    doubleNode("White Balance", "Blue Gain", FG_SCALINGFACTOR_BLUE, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
    doubleNode("White Balance", "Green Gain", FG_SCALINGFACTOR_GREEN, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
    enumNode("Lookup Table > Applet Properties", "LUT Implementation Type", FG_LUT_IMPLEMENTATION_TYPE, kit::lutImplementationTypeEntries, 1, 1, ""),
    intNode("Lookup Table > Applet Properties", "LUT In Bits", FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
    intNode("Lookup Table > Applet Properties", "LUT Out Bits", FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
    enumNode("Lookup Table", "Type", FG_LUT_TYPE, kit::lutTypeEntries, 7, 1, ""),
    intArrayNode("Lookup Table", "Red LUT Values", FG_LUT_VALUE_RED, 256, 0, 255, 1, 7, 1, ""),
    intArrayNode("Lookup Table", "Green LUT Values", FG_LUT_VALUE_GREEN, 256, 0, 255, 1, 7, 1, ""),
    intArrayNode("Lookup Table", "Blue LUT Values", FG_LUT_VALUE_BLUE, 256, 0, 255, 1, 7, 1, ""),
    textNode("Lookup Table", "Load File", FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
    textNode("Lookup Table", "Save File", FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
    doubleNode("Processing", "Offset", FG_PROCESSING_OFFSET, -1.0, 1.0, kEpsilon, 7, 1, ""),
    doubleNode("Processing", "Gain", FG_PROCESSING_GAIN, 0.0, 256.0, kEpsilon, 7, 1, ""),
    doubleNode("Processing", "Gamma", FG_PROCESSING_GAMMA, -1000.0, 1000.0, kEpsilon, 7, 1, ""),
    enumNode("Processing", "Invert", FG_PROCESSING_INVERT, kit::onOffEntries, 7, 1, ""),
    enumNode("Output Format", "Output Format", FG_FORMAT, kit::colorFormatEntries, 3, 1, ""),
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
    intNode("Camera Simulator", "Active Parts", FG_CAMERASIMULATOR_ACTIVE, 8, 2000, 1, 1, 1, "pixel"),
    intNode("Camera Simulator", "Passive Parts", FG_CAMERASIMULATOR_PASSIVE, 8, 2000, 1, 1, 1, "pixel"),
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

// Root categories in creation order: the camera and its region, then the line-scan trigger block, then
// the image path and the status values.
constexpr auto rows = kit::join(cameraAndRoi, lineScanTriggerTree, imagePathAndStatus);
static_assert(rows.size() == kTreeNodeCount);

}  // namespace

const kit::Table<TreeRow> treeRows = rows;

}  // namespace tarv::elvanor
