#include "enumerations.h"

namespace tarv::cindara {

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
    kit::gainCorrectionModeEntries,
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
