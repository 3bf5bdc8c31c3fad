/*
 * Builds the parameter registry, with one row per parameter giving its FG name as text, its id and
 * a description, and also the table of event aliases. The image-path and status group and the
 * processing group are defined here. The join places the kit's mirroring rows between these two
 * groups and its trigger rows last, and that order fixes each parameter's index. Both local groups
 * keep the id order of the dispatch table's own rows.
 */
#include "parameters.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::elvanor {
namespace {

using namespace kit::fg;

// Descriptions are the same on both ports; the SDK's own parameters have none.
// clang-format off
constexpr kit::ParameterRow imagePath[] = {
    {"FG_PIXELFORMAT", FG_PIXELFORMAT, "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
    {"FG_CXP_TRIGGER_PACKET_MODE", FG_CXP_TRIGGER_PACKET_MODE, "Allows to send trigger rising edges only. Used for extreme trigger rates. This parameter can violate the CXP standard."},
    {"FG_TIMEOUT", FG_TIMEOUT, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {"FG_APPLET_VERSION", FG_APPLET_VERSION, "Returns the applet version."},
    {"FG_APPLET_REVISION", FG_APPLET_REVISION, "Returns the applet revision."},
    {"FG_APPLET_ID", FG_APPLET_ID, "Returns the applet id."},
    {"FG_APPLET_BUILD_TIME", FG_APPLET_BUILD_TIME, "Returns the timestamp, the hardware applet file has been generated."},
    {"FG_HAP_FILE", FG_HAP_FILE, "The name of the Hardware-Applet (HAP) file on which this Ostravine is based."},
    {"FG_DMASTATUS", FG_DMASTATUS, "Returns the status of the DMA transmission."},
    {"FG_CAMSTATUS", FG_CAMSTATUS, "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
    {"FG_CAMSTATUS_EXTENDED", FG_CAMSTATUS_EXTENDED, "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", FG_SYSTEMMONITOR_FPGA_TEMPERATURE, "Returns the current FPGA die temperature."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", FG_SYSTEMMONITOR_FPGA_VCC_INT, "Returns the current FPGA internal Vcc."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", FG_SYSTEMMONITOR_FPGA_VCC_AUX, "Returns the current FPGA auxiliary Vcc."},
    {"FG_SYSTEMMONITOR_BOARD_POWER", FG_SYSTEMMONITOR_BOARD_POWER, "Returns the current board power consumption."},
    {"FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE", FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE, "Returns the current CXP chip temperature."},
    {"FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE", FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE, "Returns the current RAM chip temperature."},
    {"FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE", FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE, "Returns the current CXP power regulator temperature."},
    {"FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE", FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE, "Returns the current power regulator temperature."},
    {"FG_SYSTEMMONITOR_FPGA_DNA", FG_SYSTEMMONITOR_FPGA_DNA, "Returns the FPGA DNA."},
    {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", FG_SYSTEMMONITOR_CHANNEL_CURRENT, "Returns the Channel Current."},
    {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, "Returns the Channel Voltage."},
    {"FG_TRANSFER_LEN", FG_TRANSFER_LEN, ""},
    {"FG_NR_OF_PROCESSES", FG_NR_OF_PROCESSES, ""},
    {"FG_NR_OF_DMAS", FG_NR_OF_DMAS, ""},
    {"FG_NR_OF_CAMS", FG_NR_OF_CAMS, ""},
    {"FG_DMA_PORT", FG_DMA_PORT, ""},
    {"FG_CAM_PORT", FG_CAM_PORT, ""},
    {"FG_APC_STOP_TIMEOUT", FG_APC_STOP_TIMEOUT, ""},
    {"FG_IMG_SELECT_PERIOD", FG_IMG_SELECT_PERIOD, "Select the length of an image sequence. Only a single image of the sequence is grabbed."},
    {"FG_IMG_SELECT", FG_IMG_SELECT, "Defines which image in a sequence is grabbed."},
    {"FG_WIDTH", FG_WIDTH, "Image width of the acquisition ROI."},
    {"FG_HEIGHT", FG_HEIGHT, "Image height of the acquisition ROI."},
    {"FG_XOFFSET", FG_XOFFSET, "X-offset of the acquisition ROI."},
    {"FG_YOFFSET", FG_YOFFSET, "Y-offset of the acquisition ROI."},
    {"FG_FILLLEVEL", FG_FILLLEVEL, "Fill level of the buffers."},
    {"FG_OVERFLOW", FG_OVERFLOW, "Signals if the image buffer is in overflow state."},
};

// The 34 processing rows, from FG_FORMAT through FG_PROCESSING_INVERT. Read-only ids such as
// FG_PIXELDEPTH, the LUT bit depths and the simulator's active and passive parts are listed the
// same way as writable ones; whether an id may be written comes from its dispatch row, not from
// here. The notes that offset, gain, gamma and invert need the lookup table enabled are
// description text only, and nothing in this table ties them to FG_LUT_TYPE. The gains are listed
// red, blue, green, the same order as in the cache and dispatch tables.
constexpr kit::ParameterRow processing[] = {
    {"FG_FORMAT", FG_FORMAT, "Pixel format of the output image."},
    {"FG_BITALIGNMENT", FG_BITALIGNMENT, "Defines if the output data are right aligned or left aligned."},
    {"FG_PIXELDEPTH", FG_PIXELDEPTH, "Internal processing bit depth of the applet."},
    {"FG_CAMERASIMULATOR_ENABLE", FG_CAMERASIMULATOR_ENABLE, "Use internal frame generator or Camera input."},
    {"FG_CAMERASIMULATOR_WIDTH", FG_CAMERASIMULATOR_WIDTH, "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
    {"FG_CAMERASIMULATOR_LINE_GAP", FG_CAMERASIMULATOR_LINE_GAP, "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
    {"FG_CAMERASIMULATOR_HEIGHT", FG_CAMERASIMULATOR_HEIGHT, "Image height of camera simulator."},
    {"FG_CAMERASIMULATOR_FRAME_GAP", FG_CAMERASIMULATOR_FRAME_GAP, "Line Gap between frames of camera simulator."},
    {"FG_CAMERASIMULATOR_PATTERN", FG_CAMERASIMULATOR_PATTERN, "Camera simulator pattern selector."},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", FG_CAMERASIMULATOR_PATTERN_OFFSET, "Adds the defined value as an offset to the generated patterns."},
    {"FG_CAMERASIMULATOR_ROLL", FG_CAMERASIMULATOR_ROLL, "Select rolling or static pattern."},
    {"FG_CAMERASIMULATOR_SELECT_MODE", FG_CAMERASIMULATOR_SELECT_MODE, "Select input parameter for speed control."},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", FG_CAMERASIMULATOR_PIXEL_FREQUENCY, "Defines the pixel frequency of the camera simulator."},
    {"FG_CAMERASIMULATOR_LINERATE", FG_CAMERASIMULATOR_LINERATE, "Defines the line rate of the camera simulator."},
    {"FG_CAMERASIMULATOR_FRAMERATE", FG_CAMERASIMULATOR_FRAMERATE, "Camera simulator framerate."},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", FG_CAMERASIMULATOR_TRIGGER_MODE, "Select the trigger module to trigger the camera simulator."},
    {"FG_CAMERASIMULATOR_ACTIVE", FG_CAMERASIMULATOR_ACTIVE, "Active parts for frequency generation."},
    {"FG_CAMERASIMULATOR_PASSIVE", FG_CAMERASIMULATOR_PASSIVE, "Passive part for frequency generation."},
    {"FG_SCALINGFACTOR_RED", FG_SCALINGFACTOR_RED, "Red gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_BLUE", FG_SCALINGFACTOR_BLUE, "Blue gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_GREEN", FG_SCALINGFACTOR_GREEN, "Green gain of the Rgb white balancing."},
    {"FG_LUT_TYPE", FG_LUT_TYPE, "Enables the LUT to be load with custom values or use the applet's processor."},
    {"FG_LUT_IMPLEMENTATION_TYPE", FG_LUT_IMPLEMENTATION_TYPE, "Type of LUT implementation."},
    {"FG_LUT_IN_BITS", FG_LUT_IN_BITS, "Pixel bit depth at LUT input."},
    {"FG_LUT_OUT_BITS", FG_LUT_OUT_BITS, "Pixel bit depth at LUT output."},
    {"FG_LUT_VALUE_RED", FG_LUT_VALUE_RED, "Field with red LUT Values."},
    {"FG_LUT_VALUE_GREEN", FG_LUT_VALUE_GREEN, "Field with green LUT Values."},
    {"FG_LUT_VALUE_BLUE", FG_LUT_VALUE_BLUE, "Field with blue LUT Values."},
    {"FG_LUT_CUSTOM_FILE", FG_LUT_CUSTOM_FILE, "Filename with custom lookup table values."},
    {"FG_LUT_SAVE_FILE", FG_LUT_SAVE_FILE, "Save current LUT configuration."},
    {"FG_PROCESSING_OFFSET", FG_PROCESSING_OFFSET, "Offset correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAIN", FG_PROCESSING_GAIN, "Gain correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAMMA", FG_PROCESSING_GAMMA, "Gamma correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_INVERT", FG_PROCESSING_INVERT, "Invert output. Available when LUT functionality is enabled."},
};
// clang-format on

// The mirroring switch stands between the buffer status and the output format; the trigger block ends
// the list.
constexpr auto registry = kit::join(imagePath, kit::rows::lineScanMirroringParameters, processing,
                                    kit::rows::lineScanTriggerParameters);
// The 104 rows are 37 image-path and status rows, 34 processing rows, and 33 from the kit's
// mirroring and trigger groups together. Because a row's position is its index, inserting a row
// anywhere but the end shifts the index of every later parameter. This check only catches a change
// in the total, not a reordering or a swap of two rows.
static_assert(registry.size() == kParameterCount);

}  // namespace

// With the join order above, the image-path group holds indices 0 to 36, so FG_PIXELFORMAT is
// index 0 and FG_OVERFLOW is index 36. The mirroring rows begin at index 37, which puts FG_FORMAT
// after them.
const kit::Table<kit::ParameterRow> parameterRegistry = registry;

// Maps each design event name to an FG alias: the Process0 overflow becomes FG_OVERFLOW_CAM0 and
// the Process1 overflow becomes FG_OVERFLOW_CAM1. This follows the one-process-per-camera split
// that the register list uses.
const kit::EventAliasRow eventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
    {"Device1_Process1_Overflow_Overflow", "FG_OVERFLOW_CAM1"},
};

}  // namespace tarv::elvanor
