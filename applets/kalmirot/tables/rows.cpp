// Kalmirot's tree, cache start values and defaults: the kit's groups with Kalmirot's region limits, Bayer
// and colour formats, white balance and three 1024-entry colour tables.
#include "tables.h"
#include "tarv/kit/rows/bayer_colour.h"

namespace tarv::kalmirot {
namespace {

using namespace kit::fg;
using namespace kit::rows;
using kit::intDefault;

// Access 3 marks the region of interest and the output format: read-write without bit 2. Width plus x
// offset stays within 16368 pixels.
// clang-format off
constexpr kit::TreeRow kCoaXPressRoi[] = {
    enumNode("CoaXPress", "Pixel Format", FG_PIXELFORMAT, pixelFormatBayer10Entries, 7, 1, ""),
    enumNode("CoaXPress", "CXP Trigger Packet Mode", FG_CXP_TRIGGER_PACKET_MODE, kit::cxpTriggerPacketModeEntries, 7, 1, ""),
    intNode("ROI", "Width", FG_WIDTH, 32, 16368, 16, 3, 2, "pixel"),
    intNode("ROI", "Height", FG_HEIGHT, 2, 65535, 1, 3, 2, "pixel"),
    intNode("ROI", "XOffset", FG_XOFFSET, 0, 16336, 16, 3, 2, "pixel"),
    intNode("ROI", "YOffset", FG_YOFFSET, 0, 16777216, 1, 3, 2, "pixel"),
};

constexpr kit::TreeRow kOutputFormat[] = {
    enumNode("Output Format", "Output Format", FG_FORMAT, colourFormatEntries, 3, 1, ""),
};

using F = kit::CacheForm;
constexpr kit::CacheRow kPixelFormat[] = {{FG_PIXELFORMAT, F::Int32, 1, 785}};  // BayerGR8
constexpr kit::CacheRow kFormatAlignment[] = {
    {FG_FORMAT, F::Int32, 1, 2},  // FG_COL24
    {FG_BITALIGNMENT, F::Int32, 1, 1},
};

constexpr kit::DefaultRow kPixelFormatDefault[] = {intDefault(FG_PIXELFORMAT, 785)};  // BayerGR8
constexpr kit::DefaultRow kFormatDefault[] = {intDefault(FG_FORMAT, 2)};              // FG_COL24
// clang-format on

}  // namespace

constexpr std::array<kit::TreeRow, kTreeNodeCount> treeRows = kit::join(
    kCoaXPressRoi, triggerInputTree, triggerInputCountTree, triggerInputMinMaxTree, sequencerQueueTree,
    pulseFormGenerators01Tree, pulseFormGenerators23Tree, fourGeneratorOutputsTree, outputs47Tree,
    areaTriggerModeTree, triggerStateRateTree, overflowImageSelectorTree, bayerWhiteBalanceTree,
    lutPropertiesTree, colourLutValueTree(kLutEntries), lutFilesProcessingTreeWithGainMax(kLutEntries),
    kOutputFormat, outputAlignmentTree, cameraSimulatorTree, cameraSimulatorPartsTree, miscellaneousTree);

constexpr std::array<kit::CacheRow, kCacheRowCount> cacheStartValues =
    kit::join(kPixelFormat, acquisitionCache, kFormatAlignment, cameraSimulatorImageSelectCache,
              colourLutTypeValuesCache(kLutEntries), lutFilesProcessingCache, bayerWhiteBalanceCache,
              eightOutputTriggerCache);

// Steps 1 to 21 are Kalmirot's image path; the trigger's 46 steps are the single-camera set's.
constexpr std::array<kit::DefaultRow, kDefaultRowCount> defaultRows =
    kit::join(kPixelFormatDefault, acquisitionDefaults, kFormatDefault, simulatorDefaults,
              bayerColourDefaults, triggerDefaults, generator23Defaults, cameraOutputDefaults,
              output23Defaults, output47Defaults, outputStatsDefaults);

}  // namespace tarv::kalmirot
