// Mordaven's own tables; the rest are the kit's single-camera area-scan set (tarv/kit/single_camera_area/)
// in the form of its 12-bit applets without white balance: one gray table of 4096 entries in place of the
// colour tables, the custom right shift beside the bit alignment.
#pragma once

#include <array>

#include "tarv/kit/single_camera_area/bayer_tables.h"
#include "tarv/kit/tables.h"

namespace tarv::mordaven {

namespace area = kit::single_camera_area;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
constexpr int kRegisterCount = 135;
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

// FG_PIXELFORMAT: Mono12 only; FG_FORMAT: gray output of 8, 12 and 16 bits; FG_BITALIGNMENT: left, right
// and the custom shift.
extern const kit::EnumerationEntry pixelFormatMono12Entries[1];
extern const kit::EnumerationEntry grayFormat12Entries[3];
extern const kit::EnumerationEntry customBitAlignmentEntries[3];
extern const std::array<kit::EnumerationTable, area::kBayerEnumerationTableCount> enumerationTables;

// Width from 32 to 16384 and X offset to 16352, in steps of 16; 12 bits per pixel: one table of 4096
// entries up to 4095, gains up to 4096.
constexpr area::ImagePathLimits kImagePathLimits = [] {
    area::ImagePathLimits l{};
    l.pixelFormats = pixelFormatMono12Entries;
    l.widthMax = 16384;
    l.xOffsetMax = 16352;
    l.levelMax = 4095;
    l.normalisationIncrement = 0.0;
    l.formats = grayFormat12Entries;
    return l;
}();

// The registry (131 names), dispatch rows (132 ids) and configuration keys (78) of the image path.
constexpr int kParameterCount = 131;
extern const std::array<kit::ParameterRow, kParameterCount> parameterRegistry;
constexpr int kDispatchRowCount = 132;
extern const std::array<kit::DispatchRow, kDispatchRowCount> dispatchRows;
constexpr int kConfigKeyCount = 78;
extern const std::array<kit::ConfigKeyRow, kConfigKeyCount> configKeys;
extern const area::ImagePathTables imagePathTables;

constexpr int kTreeNodeCount = 124;
extern const std::array<kit::TreeRow, kTreeNodeCount> treeRows;
constexpr int kCacheRowCount = 84;
extern const std::array<kit::CacheRow, kCacheRowCount> cacheStartValues;
constexpr int kDefaultRowCount = 65;
extern const std::array<kit::DefaultRow, kDefaultRowCount> defaultRows;

extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::mordaven
