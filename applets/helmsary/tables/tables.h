// Helmsary's own tables; the rest are the kit's single-camera area-scan set
// (tarv/kit/single_camera_area/tables.h).
#pragma once

#include <array>

#include "tarv/kit/single_camera_area/tables.h"
#include "tarv/kit/tables.h"

namespace tarv::helmsary {

namespace area = kit::single_camera_area;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
constexpr int kRegisterCount = 157;
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

// FG_PIXELFORMAT: Mono10 only.
extern const kit::EnumerationEntry pixelFormatMono10Entries[1];
extern const std::array<kit::EnumerationTable, area::kEnumerationTableCount> enumerationTables;

// Width from 32 to 16288 and X offset to 16256, in steps of 16; 10-bit levels (0 .. 1023), the
// normalisation value in steps of 1/4096.
constexpr area::ImagePathLimits kImagePathLimits = [] {
    area::ImagePathLimits l{};
    l.pixelFormats = pixelFormatMono10Entries;
    l.widthMax = 16288;
    l.xOffsetMax = 16256;
    l.levelMax = 1023;
    l.normalisationIncrement = 0.000244140625;
    return l;
}();

extern const std::array<kit::TreeRow, area::kTreeNodeCount> treeRows;
extern const std::array<kit::CacheRow, area::kCacheRowCount> cacheStartValues;
extern const std::array<kit::DefaultRow, area::kDefaultRowCount> defaultRows;

extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::helmsary
