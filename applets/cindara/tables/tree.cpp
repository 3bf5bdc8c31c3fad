#include "tree.h"

#include "enumerations.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/rows/tree.h"
#include "tarv/kit/shared_enumerations.h"

namespace tarv::cindara {
using namespace kit::fg;
namespace {

using kit::TreeRow;
using namespace kit::rows;

// Access 3 marks the region of interest and the output format: read-write without bit 2. Port 1 alone
// offers the synchronized trigger mode (it has a slave-mode register). Shading normalisation values and
// thresholds go to 255, the normalisation value in steps of 1/64.
// clang-format off
constexpr TreeRow kCoaXPressRoi[] = {
    enumNode("CoaXPress", "Pixel Format", FG_PIXELFORMAT, kit::pixelFormatMono8Entries, 7, 1, ""),
    enumNode("CoaXPress", "CXP Trigger Packet Mode", FG_CXP_TRIGGER_PACKET_MODE, kit::cxpTriggerPacketModeEntries, 7, 1, ""),
    intNode("ROI", "Width", FG_WIDTH, 32, 16384, 16, 3, 2, "pixel"),
    intNode("ROI", "Height", FG_HEIGHT, 2, 65535, 1, 3, 2, "pixel"),
    intNode("ROI", "XOffset", FG_XOFFSET, 0, 16352, 16, 3, 2, "pixel"),
    intNode("ROI", "YOffset", FG_YOFFSET, 0, 16777216, 1, 3, 2, "pixel"),
};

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
    kCoaXPressRoi, kit::rows::fourGeneratorTriggerTree, kit::rows::overflowImageSelectorTree,
    kit::rows::shadingNoiseFilterTree(255, 0.015625), kit::rows::lutPropertiesTree, kLutValues,
    kit::rows::lutFilesProcessingTree, kOutputFormat, kit::rows::outputAlignmentTree,
    kit::rows::cameraSimulatorTree, kit::rows::cameraSimulatorPartsTree, kit::rows::miscellaneousTree);

}  // namespace tarv::cindara
