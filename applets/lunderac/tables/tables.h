// Lunderac's own tables; the rest are the kit's single-camera area-scan set in its Bayer form
// (tarv/kit/single_camera_area/bayer_tables.h).
#pragma once

#include <array>

#include "tarv/kit/single_camera_area/bayer_tables.h"
#include "tarv/kit/tables.h"

namespace tarv::lunderac {

namespace area = kit::single_camera_area;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
constexpr int kRegisterCount = 146;
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

// FG_PIXELFORMAT: the four Bayer orders at 8, 10 and 12 bits (FG_FORMAT is the Bayer applets' colour
// output).
extern const kit::EnumerationEntry pixelFormatBayer12Entries[12];
extern const std::array<kit::EnumerationTable, area::kBayerEnumerationTableCount> enumerationTables;

// Width from 32 to 16384 and X offset to 16352, in steps of 16; 12 bits per colour component: three tables
// of 4096 entries up to 4095, gains up to 4096.
constexpr area::ImagePathLimits kImagePathLimits = [] {
    area::ImagePathLimits l{};
    l.pixelFormats = pixelFormatBayer12Entries;
    l.widthMax = 16384;
    l.xOffsetMax = 16352;
    l.levelMax = 4095;
    l.normalisationIncrement = 0.0;
    l.formats = area::bayerColourFormatEntries;
    return l;
}();

extern const std::array<kit::TreeRow, area::kBayerTreeNodeCount> treeRows;
extern const std::array<kit::CacheRow, area::kBayerCacheRowCount> cacheStartValues;
extern const std::array<kit::DefaultRow, area::kDefaultRowCount> defaultRows;

extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::lunderac
