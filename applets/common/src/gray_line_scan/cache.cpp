#include "tarv/kit/rows/cache.h"
#include "tarv/kit/gray_line_scan/tables.h"

namespace tarv::kit::gray_line_scan {
namespace {

using F = CacheForm;

// The state before the defaults run, and the state when start-up skips them: Mono8 in, 8-bit gray out.
// clang-format off
constexpr CacheRow pixelFormat[] = {
    {fg::FG_PIXELFORMAT, F::Int32, 1, 257},
};

constexpr CacheRow formatAlignment[] = {
    {fg::FG_FORMAT, F::Int32, 1, 3},
    {fg::FG_BITALIGNMENT, F::Int32, 1, 1},
};

constexpr CacheRow lut[] = {
    {fg::FG_LUT_TYPE, F::Int32, 1, 3},
    {fg::FG_LUT_VALUE, F::UInt32Array, 4096, 0},
};
// clang-format on

}  // namespace

// The camera simulator starts in speed mode 1.
constexpr std::array<CacheRow, kCacheRowCount> cacheStartValues = join(
    pixelFormat, rows::triggerPacketTimeoutCache, rows::imageSelectorCache, rows::roiCache, formatAlignment,
    rows::cameraSimulatorCache(1), lut, rows::lutFilesProcessingCache, rows::lineScanTriggerCache);

}  // namespace tarv::kit::gray_line_scan
