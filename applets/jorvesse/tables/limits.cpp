// The tables that follow Jorvesse's limits and its Mono8 pixel format.
#include "tables.h"

namespace tarv::jorvesse {

constexpr std::array<kit::TreeRow, area::kTreeNodeCount> treeRows = area::treeRows(kImagePathLimits);

constexpr std::array<kit::CacheRow, area::kCacheRowCount> cacheStartValues =
    area::cacheStartValues(257, kImagePathLimits.levelMax);

}  // namespace tarv::jorvesse
