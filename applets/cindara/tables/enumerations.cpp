#include "enumerations.h"

namespace tarv::cindara {

// clang-format off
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
    kit::fourGeneratorOutputSourceEntries,
    kit::yesNoEntries,
    kit::fourPulseGeneratorEntries,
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
