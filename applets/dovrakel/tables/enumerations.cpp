#include "enumerations.h"

namespace tarv::dovrakel {

const kit::EnumerationTable enumerationTables[] = {
    kit::pixelFormatBayer8Entries,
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
    kit::areaTriggerModeWithSyncEntries,
    kit::triggerStateEntries,
    kit::lutImplementationTypeEntries,
    kit::lutTypeEntries,
    kit::colorFormatEntries,
    kit::bitAlignmentEntries,
    kit::cameraSimulatorEnableEntries,
    kit::cameraSimulatorPatternEntries,
    kit::cameraSimulatorSelectModeEntries,
    kit::cameraSimulatorTriggerModeEntries,
};

}  // namespace tarv::dovrakel
