#include "tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/output_format.h"

namespace tarv::dovrakel {
using namespace kit::fg;
namespace {

using kit::TreeRow;
using namespace kit::rows;

// Access 3 marks the output format, as the region rows: read-write without bit 2. Port 1 alone
// offers the synchronized trigger mode (it has a slave-mode register).
// clang-format off
constexpr TreeRow kOutputFormat[] = {
    enumNode("Output Format", "Output Format", FG_FORMAT, kit::colorFormatEntries, 3, 1, ""),
};

constexpr TreeRow kSimulatorParts[] = {
    intNode("Camera Simulator", "Active Parts", FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1, 1, 1, "pixel"),
    intNode("Camera Simulator", "Passive Parts", FG_CAMERASIMULATOR_PASSIVE, 0, 1999, 1, 1, 1, "pixel"),
};
// clang-format on

}  // namespace

// The kit's groups where Dovrakel's rows are those of every applet, its own rows between them.
constexpr std::array<TreeRow, 125> treeRows = kit::join(
    kit::multi_camera_area::cameraRoiTree(kit::pixelFormatBayer8Entries, kSmallestRegion),
    kit::rows::fourGeneratorTriggerTree, kit::rows::overflowImageSelectorTree,
    kit::rows::bayerWhiteBalanceTree, kit::rows::lutPropertiesTree, kit::rows::colourLutValueTree(256),
    kit::rows::lutFilesProcessingTree, kOutputFormat, kit::rows::outputAlignmentTree,
    kit::rows::cameraSimulatorTree, kSimulatorParts, kit::rows::miscellaneousTree);

}  // namespace tarv::dovrakel
