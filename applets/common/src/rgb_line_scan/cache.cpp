/*
 * Assembles the RGB line-scan applet's cache start values. Local blocks cover the pixel format,
 * the output format with its alignment, and white balance with the colour tables. The kit's shared
 * row groups fill the rest, and all are joined in a fixed order into one array of kCacheRowCount
 * rows.
 */
#include "tarv/kit/rgb_line_scan/tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/line_scan_trigger.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/region_of_interest.h"

namespace tarv::kit::rgb_line_scan {
namespace {

using namespace kit::fg;

using F = kit::CacheForm;

// The state before the defaults run, and the state when start-up skips them.
// clang-format off
constexpr kit::CacheRow pixelFormat[] = {
    {FG_PIXELFORMAT, F::Int32, 1, 1025},
};

// Format 2 and alignment 1 are the Color 24bit and Left Aligned entries of the shared
// enumerations.
constexpr kit::CacheRow formatAlignment[] = {
    {FG_FORMAT, F::Int32, 1, 2},
    {FG_BITALIGNMENT, F::Int32, 1, 1},
};

// Unity gains. Table type 3 is the Processor entry of lutTypeEntries, and each colour table holds
// 256 entries starting at zero.
constexpr kit::CacheRow whiteBalanceLut[] = {
    {FG_SCALINGFACTOR_RED, F::Double, 1, 1.0},
    {FG_SCALINGFACTOR_BLUE, F::Double, 1, 1.0},
    {FG_SCALINGFACTOR_GREEN, F::Double, 1, 1.0},
    {FG_LUT_TYPE, F::Int32, 1, 3},
    {FG_LUT_VALUE_RED, F::UInt32Array, 256, 0},
    {FG_LUT_VALUE_GREEN, F::UInt32Array, 256, 0},
    {FG_LUT_VALUE_BLUE, F::UInt32Array, 256, 0},
};
// clang-format on

// The camera simulator starts in speed mode 1.
constexpr auto startValues =
    kit::join(pixelFormat, kit::rows::triggerPacketTimeoutCache, kit::rows::imageSelectorCache,
              kit::rows::roiCache, formatAlignment, kit::rows::cameraSimulatorCache(1), whiteBalanceLut,
              kit::rows::lutFilesProcessingCache, kit::rows::lineScanTriggerCache);

}  // namespace

constexpr std::array<CacheRow, kCacheRowCount> cacheStartValues = startValues;

}  // namespace tarv::kit::rgb_line_scan
