// Kalmirot's own tables; the rows it shares with the other applets are the kit's groups
// (tarv/kit/rows/, tarv/kit/single_camera_area/tables.h), joined in Kalmirot's order.
#pragma once

#include <array>

#include "tarv/kit/single_camera_area/tables.h"
#include "tarv/kit/tables.h"

namespace tarv::kalmirot {

namespace area = kit::single_camera_area;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
constexpr int kRegisterCount = 148;
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

// Row i is parameter index i: the single-camera registry without the noise filter, the gray table and
// shading, with the three colour tables and the white balance.
constexpr int kParameterCount = 135;
extern const std::array<kit::ParameterRow, kParameterCount> parameterRegistry;

// One row per id of port 0, the description query included.
constexpr int kDispatchRowCount = 136;
extern const std::array<kit::DispatchRow, kDispatchRowCount> dispatchRows;

// FG_PIXELFORMAT: the four Bayer orders at 8 and 10 bits; FG_FORMAT: colour output of 24, 30 and 48 bits.
extern const kit::EnumerationEntry pixelFormatBayer10Entries[8];
extern const kit::EnumerationEntry colourFormatEntries[3];
constexpr int kEnumerationTableCount = 20;
extern const std::array<kit::EnumerationTable, kEnumerationTableCount> enumerationTables;

// Three colour tables of 1024 entries: 10 bits in and out.
constexpr std::int32_t kLutEntries = 1024;

constexpr int kTreeNodeCount = 128;
extern const std::array<kit::TreeRow, kTreeNodeCount> treeRows;
constexpr int kCacheRowCount = 88;
extern const std::array<kit::CacheRow, kCacheRowCount> cacheStartValues;
constexpr int kDefaultRowCount = 67;
extern const std::array<kit::DefaultRow, kDefaultRowCount> defaultRows;

extern const std::array<kit::InfoRow, 35> infoAnswers;

// The 80 keys of the port section of a configuration file: the single-camera set's without the noise
// filter and shading, with the white balance after the processing values.
constexpr int kConfigKeyCount = 80;
extern const std::array<kit::ConfigKeyRow, kConfigKeyCount> configKeys;

}  // namespace tarv::kalmirot
