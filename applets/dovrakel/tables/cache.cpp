#include "tables.h"

#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::dovrakel {

// The state before the defaults run, and the state when start-up skips them: BayerGR8 in, FG_COL24 out,
// then the kit's groups.
constexpr std::array<kit::CacheRow, 84> cacheStartValues =
    kit::join(kit::multi_camera_area::imageCache(785, 2), kit::rows::colourLutTypeValuesCache(256),
              kit::rows::lutFilesProcessingCache, kit::rows::bayerWhiteBalanceCache,
              kit::rows::fourGeneratorTriggerCache);

}  // namespace tarv::dovrakel
