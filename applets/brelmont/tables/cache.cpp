#include "tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::brelmont {

using namespace kit::fg;

using F = kit::CacheForm;

namespace {

// clang-format off
constexpr kit::CacheRow kPulseFormGenerators[] = {
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, F::Int32, 1, 1},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {FG_TRIGGER_PULSEFORMGEN0_DELAY, F::Double, 1, 0.0},
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, F::Double, 1, 4000.0},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, F::Int32, 1, 1},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {FG_TRIGGER_PULSEFORMGEN1_DELAY, F::Double, 1, 0.0},
    {FG_TRIGGER_PULSEFORMGEN1_WIDTH, F::Double, 1, 4.0},
};
// clang-format on

}  // namespace

// Mono8 in, FG_GRAY out; the kit's groups where the start values are those of every applet, the
// applet's own between them.
constexpr std::array<kit::CacheRow, 68> cacheStartValues = kit::join(
    kit::multi_camera_area::imageCache(257, 3), kit::rows::grayLutCache(256),
    kit::rows::lutFilesProcessingCache, kit::rows::triggerInputCache, kit::rows::sequencerQueueCache,
    kPulseFormGenerators, kit::rows::outputs01Cache, kit::rows::outputStatisticsCache);

}  // namespace tarv::brelmont
