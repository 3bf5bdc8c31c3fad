#include "enumerations.h"

namespace tarv::brelmont {

// clang-format off
const kit::EnumerationEntry pixelFormatEntries[] = {
    {"Mono8", 257, "Mono8"},
};

const kit::EnumerationEntry cxpTriggerPacketModeEntries[] = {
    {"Standard", 0, "FG_STANDARD"},
    {"Rising Edge Only", 1, "FG_RISING_EDGE_ONLY"},
};

const kit::EnumerationEntry formatEntries[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
};

const kit::EnumerationEntry bitAlignmentEntries[] = {
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
};

const kit::EnumerationEntry triggerInSourceEntries[] = {
    {"Trigger Source 0", 0, "TRGINSRC_0"},
    {"Trigger Source 1", 1, "TRGINSRC_1"},
    {"Trigger Source 2", 2, "TRGINSRC_2"},
    {"Trigger Source 3", 3, "TRGINSRC_3"},
    {"Trigger Source 4", 4, "TRGINSRC_4"},
    {"Trigger Source 5", 5, "TRGINSRC_5"},
    {"Trigger Source 6", 6, "TRGINSRC_6"},
    {"Trigger Source 7", 7, "TRGINSRC_7"},
};

const kit::EnumerationEntry triggerOutputSourceEntries[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Gnd", 4, "GND"},
    {"Vcc", 5, "VCC"},
    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
    {"Input Bypass", 10, "INPUT_BYPASS"},
    {"Not Input Bypass", 11, "NOT_INPUT_BYPASS"},
};

const kit::EnumerationEntry pulseGeneratorEntries[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
};

// clang-format on

const kit::EnumerationTable enumerationTables[] = {
    pixelFormatEntries,
    cxpTriggerPacketModeEntries,
    formatEntries,
    bitAlignmentEntries,
    kit::cameraSimulatorEnableEntries,
    kit::applyEntries,
    kit::cameraSimulatorPatternEntries,
    kit::onOffEntries,
    kit::cameraSimulatorSelectModeEntries,
    kit::cameraSimulatorTriggerModeEntries,
    kit::lutTypeEntries,
    kit::lutImplementationTypeEntries,
    kit::areaTriggerModeEntries,
    kit::triggerStateEntries,
    kit::yesNoEntries,
    triggerInSourceEntries,
    kit::triggerInPolarityEntries,
    kit::busyFlagEntries,
    triggerOutputSourceEntries,
    pulseGeneratorEntries,
    kit::areaTriggerModeWithSyncEntries,
};

}  // namespace tarv::brelmont
