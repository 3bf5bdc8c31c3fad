// The tables that follow Istrevan's limits; the pixel format starts at Mono8.
#include "tables.h"

namespace tarv::istrevan {

constexpr std::array<kit::TreeRow, area::kTreeNodeCount> treeRows = area::treeRows(kImagePathLimits);

constexpr std::array<kit::CacheRow, area::kCacheRowCount> cacheStartValues =
    area::cacheStartValues(257, kImagePathLimits.levelMax);

}  // namespace tarv::istrevan
