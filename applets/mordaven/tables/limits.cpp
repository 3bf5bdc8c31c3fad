// The tables that follow Mordaven's limits, formats and alignments: the tree, the cache's start values and
// the defaults.
#include "tables.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/output_format.h"

namespace tarv::mordaven {
namespace {

using kit::CacheForm;
using kit::intDefault;
namespace fg = kit::fg;

constexpr std::int32_t kLutEntries = kImagePathLimits.levelMax + 1;

// clang-format off
// After the table's type: the one gray table. After the processing values: the output format, its three
// alignments, the pixel depth and, last of "Output Format", the custom right shift.
constexpr kit::TreeRow kGrayTableTree[] = {
    kit::rows::intArrayNode("Lookup Table", "LUT Values", fg::FG_LUT_VALUE, kLutEntries, 0, kImagePathLimits.levelMax, 1, 7, 1, ""),
};
constexpr kit::TreeRow kOutputFormatTree[] = {
    kit::rows::enumNode("Output Format", "Output Format", fg::FG_FORMAT, grayFormat12Entries, 3, 1, ""),
    kit::rows::enumNode("Output Format", "Alignment", fg::FG_BITALIGNMENT, customBitAlignmentEntries, 7, 1, ""),
    kit::rows::outputAlignmentTree[1],  // the pixel depth
    kit::rows::intNode("Output Format", "Bit Shift Right", fg::FG_CUSTOM_BIT_SHIFT_RIGHT, 0, 15, 1, 7, 1, "bit"),
};

// Mono12 in; FG_GRAY out, left-aligned, no custom shift; the table's type and the one table of zeros.
constexpr kit::CacheRow kPixelFormatCache[] = {{fg::FG_PIXELFORMAT, CacheForm::Int32, 1, 259}};
constexpr kit::CacheRow kOutputFormatCache[] = {
    {fg::FG_FORMAT, CacheForm::Int32, 1, 3},  // FG_GRAY
    {fg::FG_BITALIGNMENT, CacheForm::Int32, 1, 1},  // FG_LEFT_ALIGNED
    {fg::FG_CUSTOM_BIT_SHIFT_RIGHT, CacheForm::Int32, 1, 0},
};

// The defaults' image path: Mono12, FG_GRAY, left-aligned without a custom shift, the processing curve.
constexpr kit::DefaultRow kPixelFormatDefault[] = {intDefault(fg::FG_PIXELFORMAT, 259)};
constexpr kit::DefaultRow kFormatDefault[] = {intDefault(fg::FG_FORMAT, 3)};
constexpr kit::DefaultRow kCustomBitShiftDefault[] = {intDefault(fg::FG_CUSTOM_BIT_SHIFT_RIGHT, 0)};
constexpr kit::DefaultRow kLutTypeDefault[] = {intDefault(fg::FG_LUT_TYPE, 3)};  // LUT_TYPE_PROCESSING
// clang-format on

}  // namespace

constexpr std::array<kit::TreeRow, kTreeNodeCount> treeRows = kit::join(
    area::coaXPressRoiTree(kImagePathLimits), area::triggerOverflowSelectorTree, kit::rows::lutPropertiesTree,
    kGrayTableTree, kit::rows::lutFilesProcessingTreeWithGainMax(kLutEntries), kOutputFormatTree,
    kit::rows::cameraSimulatorTree, kit::rows::cameraSimulatorPartsTree, kit::rows::miscellaneousTree);

constexpr std::array<kit::CacheRow, kCacheRowCount> cacheStartValues =
    kit::join(kPixelFormatCache, kit::rows::acquisitionCache, kOutputFormatCache,
              kit::rows::cameraSimulatorImageSelectCache, kit::rows::grayLutCache(kLutEntries),
              kit::rows::lutFilesProcessingCache, kit::rows::eightOutputTriggerCache);

// The 65 calls: the image path (steps 1 to 19), then the set's 46 trigger calls.
constexpr std::array<kit::DefaultRow, kDefaultRowCount> defaultRows =
    kit::join(kPixelFormatDefault, kit::rows::acquisitionDefaults, kFormatDefault,
              kit::rows::bitAlignmentDefaults, kCustomBitShiftDefault, kit::rows::frameRateSimulatorDefaults,
              kLutTypeDefault, area::eightOutputTriggerDefaults);

}  // namespace tarv::mordaven
