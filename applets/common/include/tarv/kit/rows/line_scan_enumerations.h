// Enumeration tables of the line-scan applets: the mirroring switch, the line trigger's modes, input
// polarity, shaft-encoder filter modes and leading signal, the ExSync and flash polarities, the image
// trigger's modes and its sources (the eight trigger inputs, then the software trigger).
#pragma once

#include <array>

#include "tarv/kit/row_groups.h"
#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

extern const EnumerationEntry falseTrueEntries[2];
extern const EnumerationEntry lineTriggerModeEntries[4];
extern const EnumerationEntry inputPolarityEntries[2];
extern const EnumerationEntry shaftEncoderModeEntries[3];
extern const EnumerationEntry leadingSignalEntries[2];
extern const EnumerationEntry lowHighEntries[2];
extern const EnumerationEntry imageTriggerModeEntries[5];

// The image trigger's sources: the eight trigger inputs, then the software trigger.
inline constexpr EnumerationEntry softwareTriggerSourceEntry[] = {{"Software Trigger", -1, "TRGINSOFTWARE"}};
inline constexpr std::array<EnumerationEntry, 9> imageTriggerSourceEntries =
    join(triggerInSourceEntries, softwareTriggerSourceEntry);

// Every table whose FG names Info answers by value in a line-scan applet, given its pixel formats and output
// formats.
constexpr std::array<EnumerationTable, 22> lineScanEnumerationTables(EnumerationTable pixelFormats,
                                                                     EnumerationTable formats) {
    return {{
        pixelFormats,
        cxpTriggerPacketModeEntries,
        falseTrueEntries,
        formats,
        bitAlignmentEntries,
        cameraSimulatorEnableEntries,
        applyEntries,
        cameraSimulatorPatternEntries,
        onOffEntries,
        cameraSimulatorSelectModeEntries,
        cameraSimulatorTriggerModeEntries,
        lutTypeEntries,
        lutImplementationTypeEntries,
        lineTriggerModeEntries,
        triggerInSourceEntries,
        inputPolarityEntries,
        shaftEncoderModeEntries,
        leadingSignalEntries,
        lowHighEntries,
        imageTriggerModeEntries,
        busyFlagEntries,
        imageTriggerSourceEntries,
    }};
}

}  // namespace tarv::kit
