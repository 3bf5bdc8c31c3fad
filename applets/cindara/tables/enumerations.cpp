#include "enumerations.h"

namespace tarv::cindara {

// clang-format off
const kit::EnumerationEntry triggerOutputSourceEntries[] = {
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

const kit::EnumerationEntry pulseGeneratorEntries[] = {
    {"Pulse Generator 0", 0, "PULSEGEN0"},
    {"Pulse Generator 1", 1, "PULSEGEN1"},
    {"Pulse Generator 2", 2, "PULSEGEN2"},
    {"Pulse Generator 3", 3, "PULSEGEN3"},
};

const kit::EnumerationEntry gainCorrectionModeEntries[] = {
    {"Maximum Value", 0, "FG_MAX_VALUE"},
    {"Mean Value", 1, "FG_MEAN_VALUE"},
    {"Maximum Range", 2, "FG_MAX_RANGE"},
    {"Custom Value", 3, "FG_CUSTOM_VALUE"},
};
// clang-format on

const kit::EnumerationTable enumerationTables[] = {
    kit::pixelFormatMono8Entries,
    kit::cxpTriggerPacketModeEntries,
    kit::triggerInSourceEntries,
    kit::triggerInPolarityEntries,
    kit::busyFlagEntries,
    kit::applyEntries,
    kit::onOffEntries,
    triggerOutputSourceEntries,
    kit::yesNoEntries,
    pulseGeneratorEntries,
    kit::areaTriggerModeEntries,
    kit::triggerStateEntries,
    gainCorrectionModeEntries,
    kit::lutImplementationTypeEntries,
    kit::lutTypeEntries,
    kit::grayFormatEntries,
    kit::bitAlignmentEntries,
    kit::cameraSimulatorEnableEntries,
    kit::cameraSimulatorPatternEntries,
    kit::cameraSimulatorSelectModeEntries,
    kit::cameraSimulatorTriggerModeEntries,
    kit::areaTriggerModeWithSyncEntries,
};

}  // namespace tarv::cindara
