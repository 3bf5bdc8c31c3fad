#include "tables.h"

#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::dovrakel {
namespace {

constexpr kit::EnumerationTable kCamera[] = {
    kit::pixelFormatBayer8Entries,
    kit::cxpTriggerPacketModeEntries,
};

constexpr kit::EnumerationTable kImagePath[] = {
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

}  // namespace

// The camera's tables, the trigger's and the image path's, in the order Info lists them.
constexpr std::array<kit::EnumerationTable, kEnumerationTableCount> enumerationTables =
    kit::join(kCamera, kit::multi_camera_area::fourGeneratorTriggerEnumerations, kImagePath);

}  // namespace tarv::dovrakel
