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
#include "tarv/kit/shared_enumerations.h"

namespace tarv::cindara {
using namespace kit::fg;
namespace {

using kit::TreeRow;
using namespace kit::rows;

// Access 3 marks the output format, as the region rows: read-write without bit 2. Port 1 alone
// offers the synchronized trigger mode (it has a slave-mode register). Shading normalisation values and
// thresholds go to 255, the normalisation value in steps of 1/64.
// clang-format off
constexpr TreeRow kLutValues[] = {
    intArrayNode("Lookup Table", "LUT Values", FG_LUT_VALUE, 256, 0, 255, 1, 7, 1, ""),
};

constexpr TreeRow kOutputFormat[] = {
    enumNode("Output Format", "Output Format", FG_FORMAT, kit::grayFormatEntries, 3, 1, ""),
};

// clang-format on

}  // namespace

// The kit's groups where Cindara's rows are those of every applet, its own rows between them.
constexpr std::array<TreeRow, 129> treeRows = kit::join(
    kit::multi_camera_area::cameraRoiTree(kit::pixelFormatMono8Entries, kSmallestRegion),
    kit::rows::fourGeneratorTriggerTree, kit::rows::overflowImageSelectorTree,
    kit::rows::shadingNoiseFilterTree(255, 0.015625), kit::rows::lutPropertiesTree, kLutValues,
    kit::rows::lutFilesProcessingTree, kOutputFormat, kit::rows::outputAlignmentTree,
    kit::rows::cameraSimulatorTree, kit::rows::cameraSimulatorPartsTree, kit::rows::miscellaneousTree);

}  // namespace tarv::cindara
