#include "enumerations.h"

namespace tarv::elvanor {

const kit::EnumerationEntry pixelFormatRgb8Entries[] = {
    {"RGB8", 1025, "RGB8"},
};

const kit::EnumerationTable enumerationTables[] = {
    pixelFormatRgb8Entries,
    kit::cxpTriggerPacketModeEntries,
    kit::falseTrueEntries,
    kit::colorFormatEntries,
    kit::bitAlignmentEntries,
    kit::cameraSimulatorEnableEntries,
    kit::applyEntries,
    kit::cameraSimulatorPatternEntries,
    kit::onOffEntries,
    kit::cameraSimulatorSelectModeEntries,
    kit::cameraSimulatorTriggerModeEntries,
    kit::lutTypeEntries,
    kit::lutImplementationTypeEntries,
    kit::lineTriggerModeEntries,
    kit::triggerInSourceEntries,
    kit::inputPolarityEntries,
    kit::shaftEncoderModeEntries,
    kit::leadingSignalEntries,
    kit::lowHighEntries,
    kit::imageTriggerModeEntries,
    kit::busyFlagEntries,
    kit::imageTriggerSourceEntries,
};

}  // namespace tarv::elvanor
