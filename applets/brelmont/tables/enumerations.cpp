/*
 * Defines Brelmont's own enumeration rows, each holding a display name, a value and an FG name,
 * and lists all 21 tables in stored order. The output-source values are 0, 1, 4, 5, 6, 7, 10 and
 * 11, so a set of 2, 3, 8 or 9 is refused because no row holds it.
 */
#include "tables.h"

namespace tarv::brelmont {

// clang-format off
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

// These are the same two rows, with the same values, as the first two output sources; the trigger
// configuration builds its shared enumerations from this table.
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
