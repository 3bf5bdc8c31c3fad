// Kalmirot's own tables; the rest are the kit's single-camera area-scan set in its Bayer form
// (tarv/kit/single_camera_area/bayer_tables.h).
#pragma once

#include <array>

#include "tarv/kit/single_camera_area/bayer_tables.h"
#include "tarv/kit/tables.h"

namespace tarv::kalmirot {

namespace area = kit::single_camera_area;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
constexpr int kRegisterCount = 148;
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

// FG_PIXELFORMAT: the four Bayer orders at 8 and 10 bits (FG_FORMAT is the Bayer applets' colour output).
extern const kit::EnumerationEntry pixelFormatBayer10Entries[8];
extern const std::array<kit::EnumerationTable, area::kBayerEnumerationTableCount> enumerationTables;

// Width from 32 to 16368 and X offset to 16336, in steps of 16; 10 bits per colour component: three tables
// of 1024 entries up to 1023, gains up to 1024.
constexpr area::ImagePathLimits kImagePathLimits = [] {
    area::ImagePathLimits l{};
    l.pixelFormats = pixelFormatBayer10Entries;
    l.widthMax = 16368;
    l.xOffsetMax = 16336;
    l.levelMax = 1023;
    l.normalisationIncrement = 0.0;
    l.formats = area::bayerColourFormatEntries;
    return l;
}();

extern const std::array<kit::TreeRow, area::kBayerTreeNodeCount> treeRows;
extern const std::array<kit::CacheRow, area::kBayerCacheRowCount> cacheStartValues;
extern const std::array<kit::DefaultRow, area::kDefaultRowCount> defaultRows;

extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::kalmirot
