#include "cache.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/cache.h"

namespace tarv::dovrakel {

using namespace kit::fg;

using F = kit::CacheForm;

// The state before the defaults run, and the state when start-up skips them.
namespace {

// clang-format off
constexpr kit::CacheRow kPixelFormat[] = {
    {FG_PIXELFORMAT, F::Int32, 1, 785},
};

constexpr kit::CacheRow kFormatAlignment[] = {
    {FG_FORMAT, F::Int32, 1, 2},
    {FG_BITALIGNMENT, F::Int32, 1, 1},
};

// clang-format on

}  // namespace

// The kit's groups where the start values are those of every applet, the applet's own between them.
constexpr std::array<kit::CacheRow, 84> cacheStartValues = kit::join(
    kPixelFormat, kit::rows::acquisitionCache, kFormatAlignment, kit::rows::cameraSimulatorImageSelectCache,
    kit::rows::colourLutTypeValuesCache(256), kit::rows::lutFilesProcessingCache,
    kit::rows::bayerWhiteBalanceCache, kit::rows::fourGeneratorTriggerCache);

}  // namespace tarv::dovrakel
