// The tables that follow Lunderac's limits, Bayer formats and colour formats.
#include "tables.h"

namespace tarv::lunderac {

constexpr std::array<kit::TreeRow, area::kBayerTreeNodeCount> treeRows =
    area::bayerTreeRows(kImagePathLimits);

constexpr std::array<kit::CacheRow, area::kBayerCacheRowCount> cacheStartValues =
    area::bayerCacheStartValues(785, kImagePathLimits.levelMax + 1);  // BayerGR8

constexpr std::array<kit::DefaultRow, area::kDefaultRowCount> defaultRows = area::bayerDefaultRows(785);

}  // namespace tarv::lunderac
