// Registry rows (FG name, id, description) that several applets share, in the order the applets list
// them; an applet joins them with its own rows (kit::join, row_groups.h).
#pragma once

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/tables.h"

namespace tarv::kit::rows {

// clang-format off
// Acquisition, identity, board monitors and the SDK's own values (no description).
inline constexpr ParameterRow identityStatusParameters[] = {
    {"FG_PIXELFORMAT", fg::FG_PIXELFORMAT, "Camera pixel format according to Pixel Format Naming Convention (PFNC)."},
    {"FG_CXP_TRIGGER_PACKET_MODE", fg::FG_CXP_TRIGGER_PACKET_MODE, "Allows to send trigger rising edges only. Used for extreme trigger rates. This parameter can violate the CXP standard."},
    {"FG_TIMEOUT", fg::FG_TIMEOUT, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {"FG_APPLET_VERSION", fg::FG_APPLET_VERSION, "Returns the applet version."},
    {"FG_APPLET_REVISION", fg::FG_APPLET_REVISION, "Returns the applet revision."},
    {"FG_APPLET_ID", fg::FG_APPLET_ID, "Returns the applet id."},
    {"FG_APPLET_BUILD_TIME", fg::FG_APPLET_BUILD_TIME, "Returns the timestamp, the hardware applet file has been generated."},
    {"FG_HAP_FILE", fg::FG_HAP_FILE, "The name of the Hardware-Applet (HAP) file on which this Ostravine is based."},
    {"FG_DMASTATUS", fg::FG_DMASTATUS, "Returns the status of the DMA transmission."},
    {"FG_CAMSTATUS", fg::FG_CAMSTATUS, "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
    {"FG_CAMSTATUS_EXTENDED", fg::FG_CAMSTATUS_EXTENDED, "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
    {"FG_SYSTEMMONITOR_FPGA_TEMPERATURE", fg::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, "Returns the current FPGA die temperature."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_INT", fg::FG_SYSTEMMONITOR_FPGA_VCC_INT, "Returns the current FPGA internal Vcc."},
    {"FG_SYSTEMMONITOR_FPGA_VCC_AUX", fg::FG_SYSTEMMONITOR_FPGA_VCC_AUX, "Returns the current FPGA auxiliary Vcc."},
    {"FG_SYSTEMMONITOR_BOARD_POWER", fg::FG_SYSTEMMONITOR_BOARD_POWER, "Returns the current board power consumption."},
    {"FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE", fg::FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE, "Returns the current CXP chip temperature."},
    {"FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE", fg::FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE, "Returns the current RAM chip temperature."},
    {"FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE", fg::FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE, "Returns the current CXP power regulator temperature."},
    {"FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE", fg::FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE, "Returns the current power regulator temperature."},
    {"FG_SYSTEMMONITOR_FPGA_DNA", fg::FG_SYSTEMMONITOR_FPGA_DNA, "Returns the FPGA DNA."},
    {"FG_SYSTEMMONITOR_CHANNEL_CURRENT", fg::FG_SYSTEMMONITOR_CHANNEL_CURRENT, "Returns the Channel Current."},
    {"FG_SYSTEMMONITOR_CHANNEL_VOLTAGE", fg::FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, "Returns the Channel Voltage."},
    {"FG_TRANSFER_LEN", fg::FG_TRANSFER_LEN, ""},
    {"FG_NR_OF_PROCESSES", fg::FG_NR_OF_PROCESSES, ""},
    {"FG_NR_OF_DMAS", fg::FG_NR_OF_DMAS, ""},
    {"FG_NR_OF_CAMS", fg::FG_NR_OF_CAMS, ""},
    {"FG_DMA_PORT", fg::FG_DMA_PORT, ""},
    {"FG_CAM_PORT", fg::FG_CAM_PORT, ""},
    {"FG_APC_STOP_TIMEOUT", fg::FG_APC_STOP_TIMEOUT, ""},
};

// Region of interest and buffer.
inline constexpr ParameterRow roiBufferParameters[] = {
    {"FG_WIDTH", fg::FG_WIDTH, "Image width of the acquisition ROI."},
    {"FG_HEIGHT", fg::FG_HEIGHT, "Image height of the acquisition ROI."},
    {"FG_XOFFSET", fg::FG_XOFFSET, "X-offset of the acquisition ROI."},
    {"FG_YOFFSET", fg::FG_YOFFSET, "Y-offset of the acquisition ROI."},
    {"FG_FILLLEVEL", fg::FG_FILLLEVEL, "Fill level of the buffers."},
    {"FG_OVERFLOW", fg::FG_OVERFLOW, "Signals if the image buffer is in overflow state."},
};

// Output format, bit alignment and pixel depth.
inline constexpr ParameterRow outputFormatParameters[] = {
    {"FG_FORMAT", fg::FG_FORMAT, "Pixel format of the output image."},
    {"FG_BITALIGNMENT", fg::FG_BITALIGNMENT, "Defines if the output data are right aligned or left aligned."},
    {"FG_PIXELDEPTH", fg::FG_PIXELDEPTH, "Internal processing bit depth of the applet."},
};

// The camera simulator.
inline constexpr ParameterRow cameraSimulatorParameters[] = {
    {"FG_CAMERASIMULATOR_ENABLE", fg::FG_CAMERASIMULATOR_ENABLE, "Use internal frame generator or Camera input."},
    {"FG_CAMERASIMULATOR_WIDTH", fg::FG_CAMERASIMULATOR_WIDTH, "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
    {"FG_CAMERASIMULATOR_LINE_GAP", fg::FG_CAMERASIMULATOR_LINE_GAP, "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
    {"FG_CAMERASIMULATOR_HEIGHT", fg::FG_CAMERASIMULATOR_HEIGHT, "Image height of camera simulator."},
    {"FG_CAMERASIMULATOR_FRAME_GAP", fg::FG_CAMERASIMULATOR_FRAME_GAP, "Line Gap between frames of camera simulator."},
    {"FG_CAMERASIMULATOR_PATTERN", fg::FG_CAMERASIMULATOR_PATTERN, "Camera simulator pattern selector."},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", fg::FG_CAMERASIMULATOR_PATTERN_OFFSET, "Adds the defined value as an offset to the generated patterns."},
    {"FG_CAMERASIMULATOR_ROLL", fg::FG_CAMERASIMULATOR_ROLL, "Select rolling or static pattern."},
    {"FG_CAMERASIMULATOR_SELECT_MODE", fg::FG_CAMERASIMULATOR_SELECT_MODE, "Select input parameter for speed control."},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", fg::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, "Defines the pixel frequency of the camera simulator."},
    {"FG_CAMERASIMULATOR_LINERATE", fg::FG_CAMERASIMULATOR_LINERATE, "Defines the line rate of the camera simulator."},
    {"FG_CAMERASIMULATOR_FRAMERATE", fg::FG_CAMERASIMULATOR_FRAMERATE, "Camera simulator framerate."},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", fg::FG_CAMERASIMULATOR_TRIGGER_MODE, "Select the trigger module to trigger the camera simulator."},
    {"FG_CAMERASIMULATOR_ACTIVE", fg::FG_CAMERASIMULATOR_ACTIVE, "Active parts for frequency generation."},
    {"FG_CAMERASIMULATOR_PASSIVE", fg::FG_CAMERASIMULATOR_PASSIVE, "Passive part for frequency generation."},
};

// Output format and camera simulator.
inline constexpr auto outputSimulatorParameters = join(outputFormatParameters, cameraSimulatorParameters);

// The image selector.
inline constexpr ParameterRow imageSelectorParameters[] = {
    {"FG_IMG_SELECT_PERIOD", fg::FG_IMG_SELECT_PERIOD, "Select the length of an image sequence. Only a single image of the sequence is grabbed."},
    {"FG_IMG_SELECT", fg::FG_IMG_SELECT, "Defines which image in a sequence is grabbed."},
};

// Acquisition, identity, board monitors, the SDK's own values, region of interest, buffer, output format,
// camera simulator and image selector.
inline constexpr auto acquisitionStatusParameters = join(identityStatusParameters, roiBufferParameters, outputSimulatorParameters, imageSelectorParameters);

// The median noise filter.
inline constexpr ParameterRow noiseFilterParameters[] = {
    {"FG_NOISEFILTER", fg::FG_NOISEFILTER, "Enable or disable the noise filter."},
};

// The lookup table's type and fixed properties.
inline constexpr ParameterRow lutPropertiesParameters[] = {
    {"FG_LUT_TYPE", fg::FG_LUT_TYPE, "Enables the LUT to be load with custom values or use the applet's processor."},
    {"FG_LUT_IMPLEMENTATION_TYPE", fg::FG_LUT_IMPLEMENTATION_TYPE, "Type of LUT implementation."},
    {"FG_LUT_IN_BITS", fg::FG_LUT_IN_BITS, "Pixel bit depth at LUT input."},
    {"FG_LUT_OUT_BITS", fg::FG_LUT_OUT_BITS, "Pixel bit depth at LUT output."},
};

// The gray lookup table's contents.
inline constexpr ParameterRow lutValueParameters[] = {
    {"FG_LUT_VALUE", fg::FG_LUT_VALUE, "Field with LUT Values."},
};

// The lookup table's files and processing values.
inline constexpr ParameterRow lutFilesProcessingParameters[] = {
    {"FG_LUT_CUSTOM_FILE", fg::FG_LUT_CUSTOM_FILE, "Filename with custom lookup table values."},
    {"FG_LUT_SAVE_FILE", fg::FG_LUT_SAVE_FILE, "Save current LUT configuration."},
    {"FG_PROCESSING_OFFSET", fg::FG_PROCESSING_OFFSET, "Offset correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAIN", fg::FG_PROCESSING_GAIN, "Gain correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAMMA", fg::FG_PROCESSING_GAMMA, "Gamma correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_INVERT", fg::FG_PROCESSING_INVERT, "Invert output. Available when LUT functionality is enabled."},
};

// Shading correction from black and gray reference images, with dead-pixel interpolation.
inline constexpr ParameterRow shadingParameters[] = {
    {"FG_SHADING_ENABLE", fg::FG_SHADING_ENABLE, "Enables the shading correction."},
    {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, "Enables the dead pixel interpolation."},
    {"FG_SHADING_BLACK_FILENAME", fg::FG_SHADING_BLACK_FILENAME, "Filename with black image for auto offset correction."},
    {"FG_SHADING_GRAY_FILENAME", fg::FG_SHADING_GRAY_FILENAME, "Filename with gray image for auto gain correction."},
    {"FG_SHADING_GAIN_CORRECTION_MODE", fg::FG_SHADING_GAIN_CORRECTION_MODE, "Select the mode to determine the automatic gain correction values. "},
    {"FG_SHADING_GAIN_NORMALIZATION_VALUE", fg::FG_SHADING_GAIN_NORMALIZATION_VALUE, "The value to which pixels will be normalized."},
    {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, "Threshold for auto dead pixel interpolation."},
    {"FG_SHADING_APPLY_SETTINGS", fg::FG_SHADING_APPLY_SETTINGS, "Load files and determine values for auto correction."},
};

// Trigger mode, state and rate, the input chain and the software trigger.
inline constexpr ParameterRow triggerInputParameters[] = {
    {"FG_AREATRIGGERMODE", fg::FG_AREATRIGGERMODE, "Trigger mode for the area trigger signal generation."},
    {"FG_TRIGGERSTATE", fg::FG_TRIGGERSTATE, "State of the trigger system."},
    {"FG_TRIGGER_FRAMESPERSECOND", fg::FG_TRIGGER_FRAMESPERSECOND, "Base frequency (=frame rate) of the trigger output."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, "The trigger input signal frequency exceeds the allowed output frequency."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, "Clear the exceeded period limits register."},
    {"FG_TRIGGERIN_DEBOUNCE", fg::FG_TRIGGERIN_DEBOUNCE, "Set the debounce time for trigger input signals."},
    {"FG_DIGIO_INPUT", fg::FG_DIGIO_INPUT, "Current input signal levels of all inputs (Bitmask)."},
    {"FG_TRIGGERCAMERA_INPUT_MONITOR", fg::FG_TRIGGERCAMERA_INPUT_MONITOR, "Current input signal levels of the trigger sent by the camera."},
    {"FG_TRIGGERCAMERA_GPI_MONITOR", fg::FG_TRIGGERCAMERA_GPI_MONITOR, "Current input signal levels of the camera's general purpose inputs (Bitmask)."},
    {"FG_TRIGGERIN_SRC", fg::FG_TRIGGERIN_SRC, "Select the trigger input source for external trigger mode."},
    {"FG_TRIGGERIN_POLARITY", fg::FG_TRIGGERIN_POLARITY, "Polarity of the trigger input signal."},
    {"FG_TRIGGERIN_DOWNSCALE", fg::FG_TRIGGERIN_DOWNSCALE, "Downscale of the trigger input signals."},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", fg::FG_TRIGGERIN_DOWNSCALE_PHASE, "Select the pulse index for each downscale series."},
    {"FG_TRIGGERIN_BYPASS_SRC", fg::FG_TRIGGERIN_BYPASS_SRC, "Select the trigger input source for external trigger mode."},
    {"FG_SENDSOFTWARETRIGGER", fg::FG_SENDSOFTWARETRIGGER, "Add pulses to trigger queue."},
    {"FG_SOFTWARETRIGGER_IS_BUSY", fg::FG_SOFTWARETRIGGER_IS_BUSY, "Check if the trigger system is still processing software trigger pulses."},
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", fg::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, "Number of pulses in queue which have to be processed."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT", fg::FG_TRIGGERIN_STATS_PULSECOUNT, "Pulse count of input."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", fg::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, "Clear the input signal pulse counter."},
    {"FG_TRIGGERIN_STATS_FREQUENCY", fg::FG_TRIGGERIN_STATS_FREQUENCY, "Current Frequency of the input pulses."},
};

// The minimum and maximum input frequency.
inline constexpr ParameterRow triggerInputMinMaxParameters[] = {
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", fg::FG_TRIGGERIN_STATS_MINFREQUENCY, "The detected minimum input frequency."},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", fg::FG_TRIGGERIN_STATS_MAXFREQUENCY, "The detected maximum input frequency."},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", fg::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, "Clear minimum and maximum frequency measurement."},
};

// The sequencer, the queue and pulse-form generators 0 and 1.
inline constexpr ParameterRow sequencerGenerators01Parameters[] = {
    {"FG_TRIGGER_MULTIPLY_PULSES", fg::FG_TRIGGER_MULTIPLY_PULSES, "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC."},
    {"FG_TRIGGERQUEUE_MODE", fg::FG_TRIGGERQUEUE_MODE, "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."},
    {"FG_TRIGGERQUEUE_FILLLEVEL", fg::FG_TRIGGERQUEUE_FILLLEVEL, "Filllevel of trigger queue."},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", fg::FG_TRIGGER_PULSEFORMGEN0_DELAY, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", fg::FG_TRIGGER_PULSEFORMGEN0_WIDTH, "Signal Output Width."},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", fg::FG_TRIGGER_PULSEFORMGEN1_DELAY, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", fg::FG_TRIGGER_PULSEFORMGEN1_WIDTH, "Signal Output Width."},
};

// Pulse-form generators 2 and 3.
inline constexpr ParameterRow pulseFormGenerators23Parameters[] = {
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", fg::FG_TRIGGER_PULSEFORMGEN2_DELAY, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", fg::FG_TRIGGER_PULSEFORMGEN2_WIDTH, "Signal Output Width."},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", fg::FG_TRIGGER_PULSEFORMGEN3_DELAY, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", fg::FG_TRIGGER_PULSEFORMGEN3_WIDTH, "Signal Output Width."},
};

// The camera outputs and digital outputs 0 and 1.
inline constexpr ParameterRow outputs01Parameters[] = {
    {"FG_TRIGGERCAMERA_OUT_SELECT", fg::FG_TRIGGERCAMERA_OUT_SELECT, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO0", fg::FG_TRIGGERCAMERA_GPO0, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO1", fg::FG_TRIGGERCAMERA_GPO1, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO2", fg::FG_TRIGGERCAMERA_GPO2, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO3", fg::FG_TRIGGERCAMERA_GPO3, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO4", fg::FG_TRIGGERCAMERA_GPO4, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO5", fg::FG_TRIGGERCAMERA_GPO5, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO6", fg::FG_TRIGGERCAMERA_GPO6, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO7", fg::FG_TRIGGERCAMERA_GPO7, "Select the output source."},
    {"FG_TRIGGEROUT_SELECT0", fg::FG_TRIGGEROUT_SELECT0, "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT1", fg::FG_TRIGGEROUT_SELECT1, "Select the output source. Note the differing pin allocation for each camera."},
};

// Digital outputs 2 and 3.
inline constexpr ParameterRow outputs23Parameters[] = {
    {"FG_TRIGGEROUT_SELECT2", fg::FG_TRIGGEROUT_SELECT2, "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT3", fg::FG_TRIGGEROUT_SELECT3, "Select the output source. Note the differing pin allocation for each camera."},
};

// Digital outputs 4 to 7, of triggers with eight.
inline constexpr ParameterRow outputs47Parameters[] = {
    {"FG_TRIGGEROUT_SELECT4", fg::FG_TRIGGEROUT_SELECT4, "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT5", fg::FG_TRIGGEROUT_SELECT5, "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT6", fg::FG_TRIGGEROUT_SELECT6, "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT7", fg::FG_TRIGGEROUT_SELECT7, "Select the output source. Note the differing pin allocation for each camera."},
};

// The output statistics and the missing-frame response.
inline constexpr ParameterRow outputStatisticsParameters[] = {
    {"FG_TRIGGEROUT_STATS_SOURCE", fg::FG_TRIGGEROUT_STATS_SOURCE, "Select the pulse form generator which has to be analyzed."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", fg::FG_TRIGGEROUT_STATS_PULSECOUNT, "Pulse count."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", fg::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, "Clear pulse counter."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", fg::FG_MISSING_CAMERA_FRAME_RESPONSE, "Frame grabber received no frame for trigger pulse."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", fg::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, "Clear Missing Camera Frame Response Register."},
};

// The trigger of an applet with four pulse-form generators and four outputs.
inline constexpr auto fourGeneratorTriggerParameters = join(triggerInputParameters, triggerInputMinMaxParameters, sequencerGenerators01Parameters, pulseFormGenerators23Parameters, outputs01Parameters, outputs23Parameters, outputStatisticsParameters);

// The trigger of an applet with four pulse-form generators and eight outputs.
inline constexpr auto eightOutputTriggerParameters = join(triggerInputParameters, triggerInputMinMaxParameters, sequencerGenerators01Parameters, pulseFormGenerators23Parameters, outputs01Parameters, outputs23Parameters, outputs47Parameters, outputStatisticsParameters);
// clang-format on

}  // namespace tarv::kit::rows
