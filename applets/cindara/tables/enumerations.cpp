/*
 * Gathers Cindara's enumeration tables into one list: the two camera tables, then the kit's
 * four-generator trigger tables, then eleven image-path tables. This is the list whose FG names
 * Info answers by value.
 */
#include "tables.h"

#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::cindara {
namespace {

// These are the same two tables that kOutputFormat in definition.cpp is built from.
constexpr kit::EnumerationTable kCamera[] = {
    kit::pixelFormatMono8Entries,
    kit::cxpTriggerPacketModeEntries,
};

// The only area-trigger-mode table in this list is the one that includes the synchronized mode.
constexpr kit::EnumerationTable kImagePath[] = {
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

}  // namespace

// The camera's tables, the trigger's and the image path's, in the order Info lists them.
constexpr std::array<kit::EnumerationTable, kEnumerationTableCount> enumerationTables =
    kit::join(kCamera, kit::multi_camera_area::fourGeneratorTriggerEnumerations, kImagePath);

}  // namespace tarv::cindara
