#include "tables.h"

#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/shading.h"

namespace tarv::cindara {

// The state before the defaults run, and the state when start-up skips them: Mono8 in, FG_GRAY out, then
// the kit's groups.
constexpr std::array<kit::CacheRow, 88> cacheStartValues = kit::join(
    kit::multi_camera_area::imageCache(257, 3), kit::rows::noiseFilterLutCache(256),
    kit::rows::lutFilesProcessingCache, kit::rows::shadingCache(255.0), kit::rows::fourGeneratorTriggerCache);

}  // namespace tarv::cindara
