// Enumeration tables most applets share: on/off, apply, yes/no, the busy flag, the area trigger's modes
// (without and with the synchronized mode) and states, input sources and polarity, the camera simulator's
// modes, the lookup table's type and implementation, the 8-bit gray output (Mono8 pixels, the gray
// format, bit alignment, the CoaXPress trigger packet mode), the 8-bit Bayer input with colour output, and
// the sources of a four-generator trigger. An applet lists them among its own tables.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::kit {

extern const EnumerationEntry onOffEntries[2];
extern const EnumerationEntry applyEntries[1];
extern const EnumerationEntry yesNoEntries[2];
extern const EnumerationEntry busyFlagEntries[2];
extern const EnumerationEntry areaTriggerModeEntries[3];
extern const EnumerationEntry areaTriggerModeWithSyncEntries[4];
extern const EnumerationEntry triggerStateEntries[3];
extern const EnumerationEntry triggerInPolarityEntries[2];
extern const EnumerationEntry cameraSimulatorEnableEntries[2];
extern const EnumerationEntry cameraSimulatorPatternEntries[3];
extern const EnumerationEntry cameraSimulatorSelectModeEntries[3];
extern const EnumerationEntry cameraSimulatorTriggerModeEntries[3];
extern const EnumerationEntry lutTypeEntries[2];
extern const EnumerationEntry lutImplementationTypeEntries[2];
// The shading gain correction modes (ShadingGainCorrectionMode).
extern const EnumerationEntry gainCorrectionModeEntries[4];
// The eight trigger inputs; a constant array, so that tables with further sources join it (row_groups.h).
// clang-format off
inline constexpr EnumerationEntry triggerInSourceEntries[] = {
    {"Trigger Source 0", 0, "TRGINSRC_0"},
    {"Trigger Source 1", 1, "TRGINSRC_1"},
    {"Trigger Source 2", 2, "TRGINSRC_2"},
    {"Trigger Source 3", 3, "TRGINSRC_3"},
    {"Trigger Source 4", 4, "TRGINSRC_4"},
    {"Trigger Source 5", 5, "TRGINSRC_5"},
    {"Trigger Source 6", 6, "TRGINSRC_6"},
    {"Trigger Source 7", 7, "TRGINSRC_7"},
};
// clang-format on
extern const EnumerationEntry pixelFormatMono8Entries[1];
extern const EnumerationEntry pixelFormatMonoEntries[3];  // Mono8, Mono10, Mono12
extern const EnumerationEntry cxpTriggerPacketModeEntries[2];
extern const EnumerationEntry grayFormatEntries[1];
extern const EnumerationEntry bitAlignmentEntries[2];
// 8-bit Bayer cameras with 24-bit colour output.
extern const EnumerationEntry pixelFormatBayer8Entries[4];
extern const EnumerationEntry colorFormatEntries[1];
// The output sources and statistics sources of a trigger with four pulse-form generators.
extern const EnumerationEntry fourGeneratorOutputSourceEntries[12];
extern const EnumerationEntry fourPulseGeneratorEntries[4];

}  // namespace tarv::kit
