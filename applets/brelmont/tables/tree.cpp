/*
 * Builds Brelmont's per-port parameter tree at compile time by joining the kit's shared row groups
 * with four local arrays, in the order the nodes are created. The local arrays hold the camera-out
 * and digital-output mappings, the trigger statistics, the area trigger mode, the LUT values, the
 * output format and the simulator part sizes. FG_AREATRIGGERMODE appears twice with different port
 * masks and entry tables, so each port sees exactly one of them; that is why there are 107 rows
 * for 106 nodes per port. The declared size of treeRows must stay equal to the total rows of all
 * joined groups.
 */
#include "tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/output_format.h"

namespace tarv::brelmont {
using namespace kit::fg;
namespace {

using kit::NodeKind;
using kit::TreeRow;
using namespace kit::rows;

// Port masks carry one bit per port: 0x01 is bit 0, port 0 only.
constexpr uint8_t kPort0 = 0x01;
// 0x0E sets bits 1, 2 and 3 (2 + 4 + 8), so this row reaches ports 1 to 3 and never port 0.
constexpr uint8_t kPorts1To3 = 0x0E;

// Access 3 marks the output format, as the region rows: read-write without bit 2.
// clang-format off
constexpr TreeRow kOutputsAndAreaTriggerMode[] = {
    enumNode("Trigger/Camera Out Signal Mapping", "Camera Trigger Out Mapping", FG_TRIGGERCAMERA_OUT_SELECT, triggerOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO0 Mapping", FG_TRIGGERCAMERA_GPO0, triggerOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO1 Mapping", FG_TRIGGERCAMERA_GPO1, triggerOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO2 Mapping", FG_TRIGGERCAMERA_GPO2, triggerOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO3 Mapping", FG_TRIGGERCAMERA_GPO3, triggerOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO4 Mapping", FG_TRIGGERCAMERA_GPO4, triggerOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO5 Mapping", FG_TRIGGERCAMERA_GPO5, triggerOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO6 Mapping", FG_TRIGGERCAMERA_GPO6, triggerOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO7 Mapping", FG_TRIGGERCAMERA_GPO7, triggerOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Trigger Exceeded Period Limits", FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, kit::yesNoEntries, 1, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Clear Exceeded Period Limits Register", FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, kit::applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Source", FG_TRIGGEROUT_STATS_SOURCE, pulseGeneratorEntries, 7, 1, ""),
    intNode("Trigger/Digital Output/Statistics", "Pulse Count", FG_TRIGGEROUT_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
    enumNode("Trigger/Digital Output/Statistics", "Clear pulse counter", FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, kit::applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Missing Camera Frame Response", FG_MISSING_CAMERA_FRAME_RESPONSE, kit::yesNoEntries, 1, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Clear Frame Response Register", FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, kit::applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 0", FG_TRIGGEROUT_SELECT0, triggerOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 1", FG_TRIGGEROUT_SELECT1, triggerOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger", "Area Trigger Mode", FG_AREATRIGGERMODE, kit::areaTriggerModeEntries, 7, 1, "", kPort0),
    enumNode("Trigger", "Area Trigger Mode", FG_AREATRIGGERMODE, kit::areaTriggerModeWithSyncEntries, 7, 1, "", kPorts1To3),
};

// A single array node of 256 elements, each between 0 and 255, sitting between the kit's LUT
// property group and its LUT file group.
constexpr TreeRow kLutValues[] = {
    intArrayNode("Lookup Table", "LUT Values", FG_LUT_VALUE, 256, 0, 255, 1, 7, 1, ""),
};

// Kept in its own array so that, in the join, it falls between the kit's LUT file group and its
// output alignment group.
constexpr TreeRow kOutputFormat[] = {
    enumNode("Output Format", "Output Format", FG_FORMAT, formatEntries, 3, 1, ""),
};

// Appended after the kit's camera simulator group; the active part starts at 1 and the passive
// part at 0, and each stops at 2000 and 1999.
constexpr TreeRow kSimulatorParts[] = {
    intNode("Camera Simulator", "Active Parts", FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1, 1, 1, "pixel"),
    intNode("Camera Simulator", "Passive Parts", FG_CAMERASIMULATOR_PASSIVE, 0, 1999, 1, 1, 1, "pixel"),
};
// clang-format on

}  // namespace

// The kit's groups where Brelmont's rows are those of every applet, its own rows between them.
constexpr std::array<TreeRow, 107> treeRows = kit::join(
    kit::multi_camera_area::cameraRoiTree(pixelFormatEntries, kSmallestRegion), kit::rows::triggerInputTree,
    kit::rows::triggerInputCountTree, kit::rows::sequencerQueueTree, kit::rows::pulseFormGenerators01Tree,
    kOutputsAndAreaTriggerMode, kit::rows::triggerStateRateTree, kit::rows::overflowImageSelectorTree,
    kit::rows::lutPropertiesTree, kLutValues, kit::rows::lutFilesProcessingTree, kOutputFormat,
    kit::rows::outputAlignmentTree, kit::rows::cameraSimulatorTree, kSimulatorParts,
    kit::rows::miscellaneousTree);

}  // namespace tarv::brelmont
