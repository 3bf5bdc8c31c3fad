// Pellucast's parameter registry and the events it reports under aliases. The last seven names have no
// description and no tree node: their reads are the SDK's own.
#include "tables.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::pellucast {

using namespace kit::fg;
using namespace id;

// clang-format off
constexpr std::array<kit::ParameterRow, kParameterCount> parameterRegistry = {{
    {"FG_OUTPUT_SELECT", FG_OUTPUT_SELECT, "Select RAM test, DMA performance or camera output."},
    {"FG_WIDTH", FG_WIDTH, "Image width of output and ROI for camera."},
    {"FG_HEIGHT", FG_HEIGHT, "Image height of output and ROI for camera."},
    {"FG_DMA_PERFORMANCE_OUTPUT_MODE", FG_DMA_PERFORMANCE_OUTPUT_MODE, "Select the DMA performance output mode to off, maximum possible bandwidth or controlled framerate."},
    {"FG_DMA_PERFORMANCE_FRAMERATE", FG_DMA_PERFORMANCE_FRAMERATE, "Define the framerate. Only available if output mode set to custom framerate."},
    {"FG_CAMERA_PORT", FG_CAMERA_PORT, "Camera Port Index"},
    {"FG_TRIGGERCAMERA_OUT_SELECT", FG_TRIGGERCAMERA_OUT_SELECT, "CXP Trigger Select"},
    {"FG_FILLLEVEL", FG_FILLLEVEL, "Fill level of the buffers."},
    {"FG_OVERFLOW", FG_OVERFLOW, "Signals if the image buffer is in overflow state."},
    {"FG_FORMAT", FG_FORMAT, "Pixel format of the output image."},
    {"FG_FPS", FG_FPS, "Frames per Second"},
    {"FG_NUMBER_OF_RAMS", FG_NUMBER_OF_RAMS, "Number of RAM modules used in the applet."},
    {"FG_RAM_SIZE", FG_RAM_SIZE, "Memory size of one RAM module in Mebibyte"},
    {"FG_ERROR_OCCURRED", FG_ERROR_OCCURRED, "Yes if an error was detected."},
    {"FG_ENABLE_RAM0", FG_ENABLE_RAM0, "Enable Data on RAM 0"},
    {"FG_ENABLE_RAM1", FG_ENABLE_RAM0 + 1, "Enable Data on RAM 1"},
    {"FG_ENABLE_RAM2", FG_ENABLE_RAM0 + 2, "Enable Data on RAM 2"},
    {"FG_ENABLE_RAM3", FG_ENABLE_RAM0 + 3, "Enable Data on RAM 3"},
    {"FG_ERROR_COUNT_RAM0", FG_ERROR_COUNT_RAM0, "Error Count RAM 0"},
    {"FG_ERROR_COUNT_RAM1", FG_ERROR_COUNT_RAM0 + 1, "Error Count RAM 1"},
    {"FG_ERROR_COUNT_RAM2", FG_ERROR_COUNT_RAM0 + 2, "Error Count RAM 2"},
    {"FG_ERROR_COUNT_RAM3", FG_ERROR_COUNT_RAM0 + 3, "Error Count RAM 3"},
    {"FG_IMAGE_COUNT_RAM0", FG_IMAGE_COUNT_RAM0, "Image Count RAM 0"},
    {"FG_IMAGE_COUNT_RAM1", FG_IMAGE_COUNT_RAM0 + 1, "Image Count RAM 1"},
    {"FG_IMAGE_COUNT_RAM2", FG_IMAGE_COUNT_RAM0 + 2, "Image Count RAM 2"},
    {"FG_IMAGE_COUNT_RAM3", FG_IMAGE_COUNT_RAM0 + 3, "Image Count RAM 3"},
    {"FG_INJECT_ERRORS_RAM0", FG_INJECT_ERRORS_RAM0, "Inject Errors on RAM 0."},
    {"FG_INJECT_ERRORS_RAM1", FG_INJECT_ERRORS_RAM0 + 1, "Inject Errors on RAM 1."},
    {"FG_INJECT_ERRORS_RAM2", FG_INJECT_ERRORS_RAM0 + 2, "Inject Errors on RAM 2."},
    {"FG_INJECT_ERRORS_RAM3", FG_INJECT_ERRORS_RAM0 + 3, "Inject Errors on RAM 3."},
    {"FG_GPI", FG_GPI, "Returns the status of all inputs."},
    {"FG_GPO", FG_GPO, "Set the status for all outputs."},
    {"FG_FRONT_GPO", FG_FRONT_GPO, "Set the status for all front outputs."},
    {"FG_LED_MODE", FG_LED_MODE, "Set the LED Mode"},
    {"FG_LED_PATTERN", FG_LED_PATTERN, "Set the user LED to on or off using a bitmask."},
    {"FG_GENERATE_TEST_EVENT", FG_GENERATE_TEST_EVENT, "Generate a Test Event"},
    {"FG_TIMEOUT", FG_TIMEOUT, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {"FG_APPLET_VERSION", FG_APPLET_VERSION, "Returns the applet version."},
    {"FG_APPLET_REVISION", FG_APPLET_REVISION, "Returns the applet revision."},
    {"FG_APPLET_ID", FG_APPLET_ID, "Returns the applet id."},
    {"FG_APPLET_BUILD_TIME", FG_APPLET_BUILD_TIME, "Returns the timestamp, the hardware applet file has been generated."},
    {"FG_HAP_FILE", FG_HAP_FILE, "The name of the Hardware-Applet (HAP) file on which this Test Applet is based."},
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
}};
// clang-format on

// The camera path's overflow and the event generator's test event (the design names its device 0).
const kit::EventAliasRow eventAliases[2] = {
    {"Device1_Process0_Camera_Overflow_Overflow", "FG_EVENT_OVERFLOW"},
    {"Device0_Process1_Event_Event_Event0", "FG_EVENT_TEST"},
};

}  // namespace tarv::pellucast
