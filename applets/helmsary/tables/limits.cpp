// The tables that follow Helmsary's limits and its Mono10 pixel format.
#include "tables.h"

namespace tarv::helmsary {

constexpr std::array<kit::TreeRow, area::kTreeNodeCount> treeRows = area::treeRows(kImagePathLimits);

constexpr std::array<kit::CacheRow, area::kCacheRowCount> cacheStartValues =
    area::cacheStartValues(258, kImagePathLimits.levelMax);

constexpr std::array<kit::DefaultRow, area::kDefaultRowCount> defaultRows = area::defaultRows(258);  // Mono10

}  // namespace tarv::helmsary
