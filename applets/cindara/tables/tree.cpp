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

// Access 3 marks the region of interest, the output format and the shading apply command: read-write
// without bit 2. Port 1 alone offers the synchronized trigger mode (it has a slave-mode register). Three
// display names keep the trailing blank they are shown with.
// clang-format off
constexpr TreeRow kCoaXPressRoi[] = {
    enumNode("CoaXPress", "Pixel Format", FG_PIXELFORMAT, kit::pixelFormatMono8Entries, 7, 1, ""),
    enumNode("CoaXPress", "CXP Trigger Packet Mode", FG_CXP_TRIGGER_PACKET_MODE, kit::cxpTriggerPacketModeEntries, 7, 1, ""),
    intNode("ROI", "Width", FG_WIDTH, 32, 16384, 16, 3, 2, "pixel"),
    intNode("ROI", "Height", FG_HEIGHT, 2, 65535, 1, 3, 2, "pixel"),
    intNode("ROI", "XOffset", FG_XOFFSET, 0, 16352, 16, 3, 2, "pixel"),
    intNode("ROI", "YOffset", FG_YOFFSET, 0, 16777216, 1, 3, 2, "pixel"),
};

constexpr TreeRow kShadingNoiseFilter[] = {
    textNode("Shading Correction/Auto Shading Correction", "Black Image", FG_SHADING_BLACK_FILENAME, "*.tif *.tiff", 7, 1, ""),
    textNode("Shading Correction/Auto Shading Correction", "Gray Image", FG_SHADING_GRAY_FILENAME, "*.tif *.tiff", 7, 1, ""),
    enumNode("Shading Correction/Auto Shading Correction", "Gain Correction Mode ", FG_SHADING_GAIN_CORRECTION_MODE, gainCorrectionModeEntries, 7, 1, ""),
    doubleNode("Shading Correction/Auto Shading Correction", "Gain Normalization Value", FG_SHADING_GAIN_NORMALIZATION_VALUE, 0.0, 255.0, 0.015625, 7, 1, ""),
    intNode("Shading Correction/Auto Shading Correction", "Dead Pixel Interpolation Threshold", FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, 255, 1, 7, 1, ""),
    enumNode("Shading Correction/Auto Shading Correction", "Apply Settings ", FG_SHADING_APPLY_SETTINGS, kit::applyEntries, 3, 1, ""),
    enumNode("Shading Correction", "Enable", FG_SHADING_ENABLE, kit::onOffEntries, 7, 1, ""),
    enumNode("Shading Correction", "Dead Pixel Interpolation ", FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, kit::onOffEntries, 7, 1, ""),
    enumNode("Noise Filter", "Noise Filter", FG_NOISEFILTER, kit::onOffEntries, 7, 1, ""),
};

constexpr TreeRow kLutValues[] = {
    intArrayNode("Lookup Table", "LUT Values", FG_LUT_VALUE, 256, 0, 255, 1, 7, 1, ""),
};

constexpr TreeRow kOutputFormat[] = {
    enumNode("Output Format", "Output Format", FG_FORMAT, kit::grayFormatEntries, 3, 1, ""),
};

constexpr TreeRow kSimulatorParts[] = {
    intNode("Camera Simulator", "Active Parts", FG_CAMERASIMULATOR_ACTIVE, 2, 2000, 1, 1, 1, "pixel"),
    intNode("Camera Simulator", "Passive Parts", FG_CAMERASIMULATOR_PASSIVE, 2, 2000, 1, 1, 1, "pixel"),
};
// clang-format on

}  // namespace

// The kit's groups where Cindara's rows are those of every applet, its own rows between them.
constexpr std::array<TreeRow, 129> treeRows =
    kit::join(kCoaXPressRoi, kit::rows::fourGeneratorTriggerTree, kit::rows::overflowImageSelectorTree,
              kShadingNoiseFilter, kit::rows::lutPropertiesTree, kLutValues,
              kit::rows::lutFilesProcessingTree, kOutputFormat, kit::rows::outputAlignmentTree,
              kit::rows::cameraSimulatorTree, kSimulatorParts, kit::rows::miscellaneousTree);

}  // namespace tarv::cindara
