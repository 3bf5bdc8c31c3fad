/*
 * Holds enumeration entries that several applets share. Each row pairs a display name, the numeric
 * value that is written or read, and a symbolic name. Other files hand these arrays to tree rows
 * and to the output-format and shading configs, and holdsValue checks a value by scanning them. In
 * several arrays the values neither ascend nor start at zero, so an entry's position is not its
 * value.
 */
#include "tarv/kit/shared_enumerations.h"

namespace tarv::kit {

// clang-format off
const EnumerationEntry onOffEntries[] = {
    {"On", 1, "FG_ON"},
    {"Off", 0, "FG_OFF"},
};

// A single-entry list; 1 is the only value it accepts.
const EnumerationEntry applyEntries[] = {
    {"Apply", 1, "FG_APPLY"},
};

const EnumerationEntry yesNoEntries[] = {
    {"Yes", 1, "FG_YES"},
    {"No", 0, "FG_NO"},
};

// Set is 1 and not set is 0, listed set first.
const EnumerationEntry busyFlagEntries[] = {
    {"Busy Flag is set", 1, "IS_BUSY"},
    {"Busy Flag is not set", 0, "IS_NOT_BUSY"},
};

const EnumerationEntry areaTriggerModeEntries[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
};

// The three modes of areaTriggerModeEntries plus Synchronized, listed last although its value 3
// falls between 2 and 4.
const EnumerationEntry areaTriggerModeWithSyncEntries[] = {
    {"Generator", 1, "ATM_GENERATOR"},
    {"External", 2, "ATM_EXTERNAL"},
    {"Software", 4, "ATM_SOFTWARE"},
    {"Synchronized", 3, "ATM_SYNCHRONIZED"},
};

// Values 0 to 2 in listed order, active first.
const EnumerationEntry triggerStateEntries[] = {
    {"Active", 0, "TS_ACTIVE"},
    {"Async Stop", 1, "TS_ASYNC_STOP"},
    {"Sync Stop", 2, "TS_SYNC_STOP"},
};

// Low Active is 1 and High Active is 0, listed low first.
const EnumerationEntry triggerInPolarityEntries[] = {
    {"Low Active", 1, "LOW_ACTIVE"},
    {"High Active", 0, "HIGH_ACTIVE"},
};

// 0 selects the camera port and 1 the simulator.
const EnumerationEntry cameraSimulatorEnableEntries[] = {
    {"Camera", 0, "FG_CAMPORT"},
    {"Simulator", 1, "FG_CAMERASIMULATOR"},
};

// Values start at 1; 0 is not accepted by a check against this table.
const EnumerationEntry cameraSimulatorPatternEntries[] = {
    {"Horizontal", 1, "FG_HORIZONTAL"},
    {"Vertical", 2, "FG_VERTICAL"},
    {"Diagonal", 3, "FG_DIAGONAL"},
};

// The select mode picks which of pixel frequency, line rate or frame rate drives the simulator
// timing.
const EnumerationEntry cameraSimulatorSelectModeEntries[] = {
    {"Pixel Frequency", 0, "FG_PIXEL_FREQUENCY"},
    {"Line Rate", 1, "FG_LINERATE"},
    {"Frame Rate", 2, "FG_FRAMERATE"},
};

// Values jump from 0 to 8 and 9, and a value check against this table accepts only these three.
const EnumerationEntry cameraSimulatorTriggerModeEntries[] = {
    {"Free Run", 0, "SIMULATION_FREE_RUN"},
    {"Rising Edge Triggers Line", 8, "RISING_EDGE_TRIGGERS_LINE"},
    {"Rising Edge Triggers Frame", 9, "RISING_EDGE_TRIGGERS_FRAME"},
};

// Processor (3) is listed before User file (0); the RGB line-scan cache starts the table type at
// 3.
const EnumerationEntry lutTypeEntries[] = {
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
};

const EnumerationEntry lutImplementationTypeEntries[] = {
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
};

// Four modes valued 0 to 3 in listed order; the shading config of the single-camera area applets
// passes this list.
const EnumerationEntry gainCorrectionModeEntries[] = {
    {"Maximum Value", 0, "FG_MAX_VALUE"},
    {"Mean Value", 1, "FG_MEAN_VALUE"},
    {"Maximum Range", 2, "FG_MAX_RANGE"},
    {"Custom Value", 3, "FG_CUSTOM_VALUE"},
};

// Mono8 carries 257 here and in the three-format list below; the single-camera area Mono8 defaults
// use the same number.
const EnumerationEntry pixelFormatMono8Entries[] = {
    {"Mono8", 257, "Mono8"},
};

const EnumerationEntry pixelFormatMonoEntries[] = {
    {"Mono8", 257, "Mono8"},
    {"Mono10", 258, "Mono10"},
    {"Mono12", 259, "Mono12"},
};

// Standard is 0 and rising edge only is 1; the output-format configs take this list.
const EnumerationEntry cxpTriggerPacketModeEntries[] = {
    {"Standard", 0, "FG_STANDARD"},
    {"Rising Edge Only", 1, "FG_RISING_EDGE_ONLY"},
};

const EnumerationEntry grayFormatEntries[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
};

// Left is 1 and right is 0, listed left first.
const EnumerationEntry bitAlignmentEntries[] = {
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
};

// Four 8-bit Bayer phases whose values lie 16 apart.
const EnumerationEntry pixelFormatBayer8Entries[] = {
    {"BayerGR8", 785, "BayerGR8"},
    {"BayerRG8", 801, "BayerRG8"},
    {"BayerGB8", 817, "BayerGB8"},
    {"BayerBG8", 833, "BayerBG8"},
};

// The one colour format of the RGB line-scan applet; the Bayer area applets use their own list
// that adds 30 and 48 bits.
const EnumerationEntry colorFormatEntries[] = {
    {"Color 24bit", 2, "FG_COL24"},
};

// 0 to 3 pick a generator, 4 and 5 fixed levels, 6 to 9 the inverted generators, and 10 and 11 the
// input bypass and its inverse.
const EnumerationEntry fourGeneratorOutputSourceEntries[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
    {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"},
    {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"},
    {"Input Bypass", 10, "INPUT_BYPASS"},
    {"Not Input Bypass", 11, "NOT_INPUT_BYPASS"},
};

// The first four rows of the output-source list, for choosing a generator alone.
const EnumerationEntry fourPulseGeneratorEntries[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
};
// clang-format on

}  // namespace tarv::kit
