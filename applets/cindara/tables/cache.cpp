#include "cache.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rows/cache.h"

namespace tarv::cindara {

using namespace kit::fg;

using F = kit::CacheForm;

// The state before the defaults run, and the state when start-up skips them.
namespace {

// clang-format off
constexpr kit::CacheRow kPixelFormat[] = {
    {FG_PIXELFORMAT, F::Int32, 1, 257},
};

constexpr kit::CacheRow kFormatAlignment[] = {
    {FG_FORMAT, F::Int32, 1, 3},
    {FG_BITALIGNMENT, F::Int32, 1, 1},
};

constexpr kit::CacheRow kNoiseFilterLut[] = {
    {FG_NOISEFILTER, F::Int32, 1, 0},
    {FG_LUT_TYPE, F::Int32, 1, 3},
    {FG_LUT_VALUE, F::UInt32Array, 256, 0},
};

constexpr kit::CacheRow kShading[] = {
    {FG_SHADING_ENABLE, F::Int32, 1, 0},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, F::Int32, 1, 0},
    {FG_SHADING_BLACK_FILENAME, F::Text, 1, 0},
    {FG_SHADING_GRAY_FILENAME, F::Text, 1, 0},
    {FG_SHADING_GAIN_CORRECTION_MODE, F::Int32, 1, 0},
    {FG_SHADING_GAIN_NORMALIZATION_VALUE, F::Double, 1, 255.0},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, F::Int32, 1, 0},
    {FG_SHADING_APPLY_SETTINGS, F::Int32, 1, 1},
};
// clang-format on

}  // namespace

// The kit's groups where the start values are those of every applet, the applet's own between them.
constexpr std::array<kit::CacheRow, 88> cacheStartValues = kit::join(
    kPixelFormat, kit::rows::acquisitionCache, kFormatAlignment, kit::rows::cameraSimulatorImageSelectCache,
    kNoiseFilterLut, kit::rows::lutFilesProcessingCache, kShading, kit::rows::fourGeneratorTriggerCache);

}  // namespace tarv::cindara
