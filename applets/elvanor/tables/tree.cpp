#include "tree.h"

#include "enumerations.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/line_scan_trigger.h"
#include "tarv/kit/rows/tree.h"

namespace tarv::elvanor {
namespace {

using kit::TreeRow;
using namespace kit::fg;
using namespace kit::rows;

// Width and X offset move in steps of 4 pixels; a line holds at most 16384 pixels.
// clang-format off
constexpr TreeRow cameraAndRoi[] = {
    enumNode("CoaXPress", "Pixel Format", FG_PIXELFORMAT, pixelFormatRgb8Entries, 7, 1, ""),
    enumNode("CoaXPress", "CXP Trigger Packet Mode", FG_CXP_TRIGGER_PACKET_MODE, kit::cxpTriggerPacketModeEntries, 7, 1, ""),
    intNode("ROI", "Width", FG_WIDTH, 8, 16384, 4, 3, 2, "pixel"),
    intNode("ROI", "Height", FG_HEIGHT, 8, 65535, 1, 3, 2, "pixel"),
    intNode("ROI", "XOffset", FG_XOFFSET, 0, 16376, 4, 3, 2, "pixel"),
    intNode("ROI", "YOffset", FG_YOFFSET, 0, 16777216, 1, 3, 2, "pixel"),
};

// The white-balance gains hold ten fraction bits.
constexpr TreeRow whiteBalance[] = {
    doubleNode("White Balance", "Red Gain", FG_SCALINGFACTOR_RED, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
    doubleNode("White Balance", "Blue Gain", FG_SCALINGFACTOR_BLUE, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
    doubleNode("White Balance", "Green Gain", FG_SCALINGFACTOR_GREEN, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
};

constexpr TreeRow lutValues[] = {
    intArrayNode("Lookup Table", "Red LUT Values", FG_LUT_VALUE_RED, 256, 0, 255, 1, 7, 1, ""),
    intArrayNode("Lookup Table", "Green LUT Values", FG_LUT_VALUE_GREEN, 256, 0, 255, 1, 7, 1, ""),
    intArrayNode("Lookup Table", "Blue LUT Values", FG_LUT_VALUE_BLUE, 256, 0, 255, 1, 7, 1, ""),
};

constexpr TreeRow outputFormat[] = {
    enumNode("Output Format", "Output Format", FG_FORMAT, kit::colorFormatEntries, 3, 1, ""),
};
// clang-format on

// Root categories in creation order: the camera and its region, then the line-scan trigger block, then
// the image path and the status values.
constexpr auto rows = kit::join(cameraAndRoi, lineScanTriggerTree, overflowImageSelectorTree, whiteBalance,
                                lutPropertiesTreeUnder("Lookup Table > Applet Properties"), lutValues,
                                lutFilesProcessingTree, outputFormat, outputAlignmentTree,
                                cameraSimulatorTree, lineScanSimulatorPartsTree, miscellaneousTree);
static_assert(rows.size() == kTreeNodeCount);

}  // namespace

const kit::Table<TreeRow> treeRows = rows;

}  // namespace tarv::elvanor
