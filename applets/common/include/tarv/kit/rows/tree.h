// Parameter-tree rows that several applets share, in the order the applets list them; an applet joins them
// with its own rows (kit::join, row_groups.h). Each group keeps its rows' categories, so a group stands
// where its categories are made.
#pragma once

#include <limits>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::kit::rows {

// clang-format off
// The external trigger input (debounce, monitors, source, polarity, downscale, bypass) and the software
// trigger.
inline constexpr TreeRow triggerInputTree[] = {
    doubleNode("Trigger/Trigger Input/External", "Input Debounce", fg::FG_TRIGGERIN_DEBOUNCE, 0.048, 1.512, 0.024, 7, 1, "\xB5s"),
    intNode("Trigger/Trigger Input/External", "Digital Input", fg::FG_DIGIO_INPUT, 0, 255, 1, 1, 1, ""),
    intNode("Trigger/Trigger Input/External", "Camera Trigger Input", fg::FG_TRIGGERCAMERA_INPUT_MONITOR, 0, 1, 1, 1, 1, ""),
    intNode("Trigger/Trigger Input/External", "Camera GPI Input", fg::FG_TRIGGERCAMERA_GPI_MONITOR, 0, 255, 1, 1, 1, ""),
    enumNode("Trigger/Trigger Input/External", "Source", fg::FG_TRIGGERIN_SRC, triggerInSourceEntries, 7, 1, ""),
    enumNode("Trigger/Trigger Input/External", "Polarity", fg::FG_TRIGGERIN_POLARITY, triggerInPolarityEntries, 7, 1, ""),
    intNode("Trigger/Trigger Input/External", "Input Downscale", fg::FG_TRIGGERIN_DOWNSCALE, 1, 2147483647, 1, 7, 2, ""),
    intNode("Trigger/Trigger Input/External", "Downscale Phase", fg::FG_TRIGGERIN_DOWNSCALE_PHASE, 0, 0xFFFFFFFE, 1, 7, 2, ""),
    enumNode("Trigger/Trigger Input/External", "Bypass Source", fg::FG_TRIGGERIN_BYPASS_SRC, triggerInSourceEntries, 7, 1, ""),
    intNode("Trigger/Trigger Input/Software Trigger", "Send Pulses", fg::FG_SENDSOFTWARETRIGGER, 1, 1, 1, 7, 2, "pulses"),
    enumNode("Trigger/Trigger Input/Software Trigger", "Software Trigger Busy", fg::FG_SOFTWARETRIGGER_IS_BUSY, busyFlagEntries, 1, 1, ""),
    intNode("Trigger/Trigger Input/Software Trigger", "Software Trigger Queue Filllevel", fg::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, 0, 2040, 1, 1, 2, "pulses"),
};

// The input statistics every trigger has: pulse count, its clear, the current frequency.
inline constexpr TreeRow triggerInputCountTree[] = {
    intNode("Trigger/Trigger Input/Statistics", "Input Pulses", fg::FG_TRIGGERIN_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
    enumNode("Trigger/Trigger Input/Statistics", "Clear Pulse Count", fg::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, applyEntries, 7, 1, ""),
    doubleNode("Trigger/Trigger Input/Statistics", "Current Frequency", fg::FG_TRIGGERIN_STATS_FREQUENCY, 0.0, 62500000.0, std::numeric_limits<double>::epsilon(), 1, 1, "Hz"),
};

// The input statistics of triggers that also keep the minimum and maximum frequency.
inline constexpr TreeRow triggerInputMinMaxTree[] = {
    doubleNode("Trigger/Trigger Input/Statistics", "Minimum Frequency", fg::FG_TRIGGERIN_STATS_MINFREQUENCY, 0.0, 62500000.0, std::numeric_limits<double>::epsilon(), 1, 1, "Hz"),
    doubleNode("Trigger/Trigger Input/Statistics", "Maximum Frequency", fg::FG_TRIGGERIN_STATS_MAXFREQUENCY, 0.0, 62500000.0, std::numeric_limits<double>::epsilon(), 1, 1, "Hz"),
    enumNode("Trigger/Trigger Input/Statistics", "Clear MinMax Frequency", fg::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, applyEntries, 7, 1, ""),
};

// The sequencer's upscale and the queue.
inline constexpr TreeRow sequencerQueueTree[] = {
    intNode("Trigger/Sequencer", "Upscale Trigger Pulses", fg::FG_TRIGGER_MULTIPLY_PULSES, 1, 65535, 1, 7, 1, ""),
    enumNode("Trigger/Queue", "Queue Mode", fg::FG_TRIGGERQUEUE_MODE, onOffEntries, 7, 1, ""),
    intNode("Trigger/Queue", "Filllevel", fg::FG_TRIGGERQUEUE_FILLLEVEL, 0, 2040, 1, 1, 1, "pulses"),
};

// Pulse-form generators 0 and 1.
inline constexpr TreeRow pulseFormGenerators01Tree[] = {
    intNode("Trigger/Pulse Form Generator 0", "Downscale", fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 0", "Phase", fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 0", "Delay", fg::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, 34000000.0, 0.016, 7, 1, "\xB5s"),
    doubleNode("Trigger/Pulse Form Generator 0", "Signal Width", fg::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.0, 34359738.36, 0.016, 7, 1, "\xB5s"),
    intNode("Trigger/Pulse Form Generator 1", "Downscale", fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 1", "Phase", fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 1", "Delay", fg::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0, 34000000.0, 0.016, 7, 1, "\xB5s"),
    doubleNode("Trigger/Pulse Form Generator 1", "Signal Width", fg::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1.0, 34359738.36, 0.016, 7, 1, "\xB5s"),
};

// Pulse-form generators 2 and 3, of triggers with four.
inline constexpr TreeRow pulseFormGenerators23Tree[] = {
    intNode("Trigger/Pulse Form Generator 2", "Downscale", fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 2", "Phase", fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 2", "Delay", fg::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0, 34000000.0, 0.016, 7, 1, "\xB5s"),
    doubleNode("Trigger/Pulse Form Generator 2", "Signal Width", fg::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 1.0, 34359738.36, 0.016, 7, 1, "\xB5s"),
    intNode("Trigger/Pulse Form Generator 3", "Downscale", fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 3", "Phase", fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 3", "Delay", fg::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0, 34000000.0, 0.016, 7, 1, "\xB5s"),
    doubleNode("Trigger/Pulse Form Generator 3", "Signal Width", fg::FG_TRIGGER_PULSEFORMGEN3_WIDTH, 1.0, 34359738.36, 0.016, 7, 1, "\xB5s"),
};

// The camera and digital outputs of a trigger with four generators, with the output statistics.
inline constexpr TreeRow fourGeneratorOutputsTree[] = {
    enumNode("Trigger/Camera Out Signal Mapping", "Camera Trigger Out Mapping", fg::FG_TRIGGERCAMERA_OUT_SELECT, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO0 Mapping", fg::FG_TRIGGERCAMERA_GPO0, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO1 Mapping", fg::FG_TRIGGERCAMERA_GPO1, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO2 Mapping", fg::FG_TRIGGERCAMERA_GPO2, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO3 Mapping", fg::FG_TRIGGERCAMERA_GPO3, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO4 Mapping", fg::FG_TRIGGERCAMERA_GPO4, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO5 Mapping", fg::FG_TRIGGERCAMERA_GPO5, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO6 Mapping", fg::FG_TRIGGERCAMERA_GPO6, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO7 Mapping", fg::FG_TRIGGERCAMERA_GPO7, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Trigger Exceeded Period Limits", fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, yesNoEntries, 1, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Clear Exceeded Period Limits Register", fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Source", fg::FG_TRIGGEROUT_STATS_SOURCE, fourPulseGeneratorEntries, 7, 1, ""),
    intNode("Trigger/Digital Output/Statistics", "Pulse Count", fg::FG_TRIGGEROUT_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
    enumNode("Trigger/Digital Output/Statistics", "Clear pulse counter", fg::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Missing Camera Frame Response", fg::FG_MISSING_CAMERA_FRAME_RESPONSE, yesNoEntries, 1, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Clear Frame Response Register", fg::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 0", fg::FG_TRIGGEROUT_SELECT0, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 1", fg::FG_TRIGGEROUT_SELECT1, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 2", fg::FG_TRIGGEROUT_SELECT2, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 3", fg::FG_TRIGGEROUT_SELECT3, fourGeneratorOutputSourceEntries, 7, 1, ""),
};

// Digital outputs 4 to 7, of triggers with eight, after output 3.
inline constexpr TreeRow outputs47Tree[] = {
    enumNode("Trigger/Digital Output", "Output 4", fg::FG_TRIGGEROUT_SELECT4, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 5", fg::FG_TRIGGEROUT_SELECT5, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 6", fg::FG_TRIGGEROUT_SELECT6, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 7", fg::FG_TRIGGEROUT_SELECT7, fourGeneratorOutputSourceEntries, 7, 1, ""),
};

// The area trigger mode of a port that follows no other (generator, external, software).
inline constexpr TreeRow areaTriggerModeTree[] = {
    enumNode("Trigger", "Area Trigger Mode", fg::FG_AREATRIGGERMODE, areaTriggerModeEntries, 7, 1, ""),
};

// The area trigger mode of a two-port applet (port masks 0x01 and 0x02): port 1 can follow port 0
// (Synchronized).
inline constexpr TreeRow twoPortAreaTriggerModeTree[] = {
    enumNode("Trigger", "Area Trigger Mode", fg::FG_AREATRIGGERMODE, areaTriggerModeEntries, 7, 1, "", 0x01),
    enumNode("Trigger", "Area Trigger Mode", fg::FG_AREATRIGGERMODE, areaTriggerModeWithSyncEntries, 7, 1, "", 0x02),
};

// The trigger state and rate.
inline constexpr TreeRow triggerStateRateTree[] = {
    enumNode("Trigger", "Trigger State", fg::FG_TRIGGERSTATE, triggerStateEntries, 7, 1, ""),
    doubleNode("Trigger", "Frames/Sec", fg::FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337, 12500000.0, std::numeric_limits<double>::epsilon(), 7, 2, "Hz"),
};

// The buffer's fill level and overflow, and the image selector.
inline constexpr TreeRow overflowImageSelectorTree[] = {
    intNode("Overflow", "Buffer fill level", fg::FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
    intNode("Overflow", "Buffer overflow", fg::FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
    intNode("Image Selector", "Image select period", fg::FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
    intNode("Image Selector", "Image select", fg::FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
};

// Shading correction and the noise filter: the reference images, the gain correction mode, the
// normalisation value (0 .. levelMax in steps of the gain's resolution), the dead-pixel threshold
// (0 .. levelMax), the apply command (access 3: read-write without bit 2), then the switches. Three
// display names keep the trailing blank they are shown with.
constexpr std::array<TreeRow, 9> shadingNoiseFilterTree(std::int32_t levelMax, double normalisationIncrement) {
    // Builds nine rows: the first eight are the same rows, in the same order, as shadingTree in
    // shading.h, followed by the noise filter switch. A change to any of those eight should be
    // made in both places. levelMax is the upper bound of both the normalisation value and the
    // dead-pixel threshold, while normalisationIncrement sets only the normalisation value's step.
    // For example, levelMax 4095 with increment 0.5 lets the normalisation value run 0, 0.5, …
    // 4095, and the threshold run 0, 1, … 4095. The array size must stay at 9. Listing fewer rows
    // still compiles, leaving the last rows value-initialised, while listing more fails to
    // compile.
    return {{
        textNode("Shading Correction/Auto Shading Correction", "Black Image", fg::FG_SHADING_BLACK_FILENAME, "*.tif *.tiff", 7, 1, ""),
        textNode("Shading Correction/Auto Shading Correction", "Gray Image", fg::FG_SHADING_GRAY_FILENAME, "*.tif *.tiff", 7, 1, ""),
        enumNode("Shading Correction/Auto Shading Correction", "Gain Correction Mode ", fg::FG_SHADING_GAIN_CORRECTION_MODE, gainCorrectionModeEntries, 7, 1, ""),
        doubleNode("Shading Correction/Auto Shading Correction", "Gain Normalization Value", fg::FG_SHADING_GAIN_NORMALIZATION_VALUE, 0.0, levelMax, normalisationIncrement, 7, 1, ""),
        intNode("Shading Correction/Auto Shading Correction", "Dead Pixel Interpolation Threshold", fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, levelMax, 1, 7, 1, ""),
        enumNode("Shading Correction/Auto Shading Correction", "Apply Settings ", fg::FG_SHADING_APPLY_SETTINGS, applyEntries, 3, 1, ""),
        enumNode("Shading Correction", "Enable", fg::FG_SHADING_ENABLE, onOffEntries, 7, 1, ""),
        enumNode("Shading Correction", "Dead Pixel Interpolation ", fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, onOffEntries, 7, 1, ""),
        enumNode("Noise Filter", "Noise Filter", fg::FG_NOISEFILTER, onOffEntries, 7, 1, ""),
    }};
}

// The lookup table's fixed properties, under the category the applet's separator makes of "Lookup Table"
// and "Applet Properties", then its type.
constexpr std::array<TreeRow, 4> lutPropertiesTreeUnder(const char* propertiesCategory) {
    // The caller's category is used only for the first three rows, the read-only implementation
    // type and the in and out bit widths. Their 0 .. 0 ranges with step 0 mean the node gives no
    // bounds of its own. The Type row always sits under the fixed "Lookup Table" category,
    // whatever is passed. For the result to be constexpr, as lutPropertiesTree below needs,
    // propertiesCategory must be a constant expression such as a string literal.
    return {{
        enumNode(propertiesCategory, "LUT Implementation Type", fg::FG_LUT_IMPLEMENTATION_TYPE, lutImplementationTypeEntries, 1, 1, ""),
        intNode(propertiesCategory, "LUT In Bits", fg::FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
        intNode(propertiesCategory, "LUT Out Bits", fg::FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
        enumNode("Lookup Table", "Type", fg::FG_LUT_TYPE, lutTypeEntries, 7, 1, ""),
    }};
}

// The same with categories joined by '/'.
inline constexpr auto lutPropertiesTree = lutPropertiesTreeUnder("Lookup Table/Applet Properties");

// The lookup table's files and the processing values it is computed from, with the largest gain.
constexpr std::array<TreeRow, 6> lutFilesProcessingTreeWithGainMax(double gainMax) {
    // Six rows: the load and save files, filtered to *.lut, then offset, gain, gamma and invert
    // under Processing. gainMax changes only the gain's upper bound; offset stays at -1 .. 1 and
    // gamma at -1000 .. 1000, all stepping by the double epsilon. lutFilesProcessingTree passes
    // 256.0, so that gain runs 0 .. 256. An applet that needs another gain limit calls this
    // function with its own value, not that constant.
    return {{
        textNode("Lookup Table", "Load File", fg::FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
        textNode("Lookup Table", "Save File", fg::FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
        doubleNode("Processing", "Offset", fg::FG_PROCESSING_OFFSET, -1.0, 1.0, std::numeric_limits<double>::epsilon(), 7, 1, ""),
        doubleNode("Processing", "Gain", fg::FG_PROCESSING_GAIN, 0.0, gainMax, std::numeric_limits<double>::epsilon(), 7, 1, ""),
        doubleNode("Processing", "Gamma", fg::FG_PROCESSING_GAMMA, -1000.0, 1000.0, std::numeric_limits<double>::epsilon(), 7, 1, ""),
        enumNode("Processing", "Invert", fg::FG_PROCESSING_INVERT, onOffEntries, 7, 1, ""),
    }};
}

// The same for 8-bit tables: gains up to 256.
inline constexpr auto lutFilesProcessingTree = lutFilesProcessingTreeWithGainMax(256.0);

// The output's alignment and pixel depth.
inline constexpr TreeRow outputAlignmentTree[] = {
    enumNode("Output Format", "Alignment", fg::FG_BITALIGNMENT, bitAlignmentEntries, 7, 1, ""),
    intNode("Output Format", "Pixel Depth", fg::FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"),
};

// The camera simulator of an area-scan applet, up to its active and passive parts.
inline constexpr TreeRow cameraSimulatorTree[] = {
    enumNode("Camera Simulator", "Image Source", fg::FG_CAMERASIMULATOR_ENABLE, cameraSimulatorEnableEntries, 7, 1, ""),
    intNode("Camera Simulator", "Width", fg::FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"),
    intNode("Camera Simulator", "Line Gap", fg::FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2, "pixel"),
    intNode("Camera Simulator", "Height", fg::FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"),
    intNode("Camera Simulator", "Frame Gap", fg::FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2, "pixel"),
    enumNode("Camera Simulator", "Pattern", fg::FG_CAMERASIMULATOR_PATTERN, cameraSimulatorPatternEntries, 7, 1, ""),
    intNode("Camera Simulator", "Pattern Offset", fg::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, 255, 1, 7, 2, "pixel value"),
    enumNode("Camera Simulator", "Roll", fg::FG_CAMERASIMULATOR_ROLL, onOffEntries, 7, 1, ""),
    enumNode("Camera Simulator", "Speed Mode", fg::FG_CAMERASIMULATOR_SELECT_MODE, cameraSimulatorSelectModeEntries, 7, 1, ""),
    doubleNode("Camera Simulator", "Pixel Frequency", fg::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0, 4000.0, std::numeric_limits<double>::epsilon(), 7, 2, "MHz"),
    doubleNode("Camera Simulator", "Line Rate", fg::FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, std::numeric_limits<double>::epsilon(), 7, 2, "Hz"),
    doubleNode("Camera Simulator", "Framerate", fg::FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0, std::numeric_limits<double>::epsilon(), 7, 2, "Hz"),
    enumNode("Camera Simulator", "Trigger Mode", fg::FG_CAMERASIMULATOR_TRIGGER_MODE, cameraSimulatorTriggerModeEntries, 7, 1, ""),
};

// The camera simulator's active and passive parts of the pixel-frequency sequence, read-only.
inline constexpr TreeRow cameraSimulatorPartsTree[] = {
    intNode("Camera Simulator", "Active Parts", fg::FG_CAMERASIMULATOR_ACTIVE, 2, 2000, 1, 1, 1, "pixel"),
    intNode("Camera Simulator", "Passive Parts", fg::FG_CAMERASIMULATOR_PASSIVE, 2, 2000, 1, 1, 1, "pixel"),
};

// Timeout, applet identity, acquisition status and the board monitors.
inline constexpr TreeRow miscellaneousTree[] = {
    intNode("Miscellaneous", "Timeout", fg::FG_TIMEOUT, 2, 2147483646, 1, 7, 1, "seconds"),
    intNode("Miscellaneous", "Applet version", fg::FG_APPLET_VERSION, 0, 0, 0, 1, 1, ""),
    intNode("Miscellaneous", "Applet revision", fg::FG_APPLET_REVISION, 0, 0, 0, 1, 1, ""),
    textNode("Miscellaneous", "Applet Id", fg::FG_APPLET_ID, "", 1, 1, ""),
    textNode("Miscellaneous", "Build Time", fg::FG_APPLET_BUILD_TIME, "", 1, 1, ""),
    textNode("Miscellaneous", "HAP file", fg::FG_HAP_FILE, "*.hap", 1, 1, ""),
    intNode("Miscellaneous", "DMA Status", fg::FG_DMASTATUS, 0, 0, 0, 1, 1, ""),
    intNode("Miscellaneous", "Camera Status", fg::FG_CAMSTATUS, 0, 1, 1, 1, 1, ""),
    intNode("Miscellaneous", "Camera Status Extended", fg::FG_CAMSTATUS_EXTENDED, 0, 255, 1, 1, 1, ""),
    doubleNode("Miscellaneous", "FGPA Temperature", fg::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "FGPA Vcc Int", fg::FG_SYSTEMMONITOR_FPGA_VCC_INT, -1000.0, 1000.0, 0.0, 1, 1, "V"),
    doubleNode("Miscellaneous", "FGPA Vcc Aux", fg::FG_SYSTEMMONITOR_FPGA_VCC_AUX, -1000.0, 1000.0, 0.0, 1, 1, "V"),
    doubleNode("Miscellaneous", "Board Power", fg::FG_SYSTEMMONITOR_BOARD_POWER, -1000.0, 1000.0, 0.0, 1, 1, "W"),
    doubleNode("Miscellaneous", "CXP Chip Temperature", fg::FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "RAM Chip Temperature", fg::FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "CXP Power Regulator Temperature", fg::FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    doubleNode("Miscellaneous", "Power Regulator Temperature", fg::FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE, 0.0, 1000.0, 0.0, 1, 1, "Celsius"),
    uint64Node("Miscellaneous", "FPGA DNA", fg::FG_SYSTEMMONITOR_FPGA_DNA, 0, 0x1FFFFFFFFFFFFFF, 0, 1, 1, ""),
    doubleArrayNode("Miscellaneous", "Channel Current", fg::FG_SYSTEMMONITOR_CHANNEL_CURRENT, 4, -100000.0, 100000.0, 0.0, 1, 1, "A"),
    doubleArrayNode("Miscellaneous", "Channel Voltage", fg::FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, 4, -100000.0, 100000.0, 0.0, 1, 1, "V"),
};

// The trigger of a two-port applet with four pulse-form generators and four outputs, from the input to the
// rate.
inline constexpr auto fourGeneratorTriggerTree =
    join(triggerInputTree, triggerInputCountTree, triggerInputMinMaxTree, sequencerQueueTree,
         pulseFormGenerators01Tree, pulseFormGenerators23Tree, fourGeneratorOutputsTree,
         twoPortAreaTriggerModeTree, triggerStateRateTree);
// clang-format on

}  // namespace tarv::kit::rows
