// Istrevan's own tables; the rest are the kit's single-camera area-scan set
// (tarv/kit/single_camera_area/tables.h).
#pragma once

#include <array>

#include "tarv/kit/single_camera_area/tables.h"
#include "tarv/kit/tables.h"

namespace tarv::istrevan {

namespace area = kit::single_camera_area;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
constexpr int kRegisterCount = 156;
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

// FG_PIXELFORMAT: Mono8, Mono10, Mono12.
extern const std::array<kit::EnumerationTable, area::kEnumerationTableCount> enumerationTables;

// Width from 32 to 16384 and X offset to 16352, in steps of 16; 12-bit levels (0 .. 4095), the
// normalisation value in steps of 1/4096.
constexpr area::ImagePathLimits kImagePathLimits = [] {
    area::ImagePathLimits l{};
    l.pixelFormats = kit::pixelFormatMonoEntries;
    l.widthMax = 16384;
    l.xOffsetMax = 16352;
    l.levelMax = 4095;
    l.normalisationIncrement = 0.000244140625;
    return l;
}();

extern const std::array<kit::TreeRow, area::kTreeNodeCount> treeRows;
extern const std::array<kit::CacheRow, area::kCacheRowCount> cacheStartValues;

extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::istrevan
