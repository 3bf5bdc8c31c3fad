// Jorvesse's own tables; the rest are the kit's single-camera area-scan set
// (tarv/kit/single_camera_area/tables.h).
#pragma once

#include <array>

#include "tarv/kit/single_camera_area/tables.h"
#include "tarv/kit/tables.h"

namespace tarv::jorvesse {

namespace area = kit::single_camera_area;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
constexpr int kRegisterCount = 153;
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

// FG_PIXELFORMAT: Mono8 only; FG_FORMAT: gray 8 bit only (the kit's one-entry lists).
extern const std::array<kit::EnumerationTable, area::kEnumerationTableCount> enumerationTables;

// Width from 64 to 16384 and X offset to 16320, in steps of 32; 8-bit levels (0 .. 255), the
// normalisation value in steps of 1/64.
constexpr area::ImagePathLimits kImagePathLimits = [] {
    area::ImagePathLimits l{};
    l.pixelFormats = kit::pixelFormatMono8Entries;
    l.widthMax = 16384;
    l.xOffsetMax = 16320;
    l.levelMax = 255;
    l.normalisationIncrement = 0.015625;
    l.formats = kit::grayFormatEntries;
    l.widthMin = 64;
    l.regionStep = 32;
    return l;
}();

extern const std::array<kit::TreeRow, area::kTreeNodeCount> treeRows;
extern const std::array<kit::CacheRow, area::kCacheRowCount> cacheStartValues;

extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::jorvesse
