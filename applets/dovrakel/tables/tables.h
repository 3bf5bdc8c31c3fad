// Dovrakel's tables: the rows of its data files (tables/*.cpp), which its definition joins with its
// component configurations (definition.cpp).
#pragma once

#include <array>
#include <cstddef>

#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::dovrakel {

// The smallest region of a camera, 32 x 2 pixels: the tree's lowest width and height and the region's.
constexpr kit::multi_camera_area::SmallestRegion kSmallestRegion = [] {
    kit::multi_camera_area::SmallestRegion r{};
    r.width = 32;
    r.height = 2;
    return r;
}();

// Dovrakel's register list: the design registers its handlers use, in slot order.
constexpr int kPortCount = 2;
constexpr int kRegisterCount = 239;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

// Dovrakel's parameter registry: FG names, ids and descriptions in enumeration order, and event aliases.
constexpr int kParameterCount = 131;

// Row i is parameter index i. Descriptions are the same on both ports.
extern const std::array<kit::ParameterRow, kParameterCount> parameterRegistry;

// The two buffer-overflow events, also reported as FG_OVERFLOW_CAM0 and FG_OVERFLOW_CAM1.
extern const kit::EventAliasRow eventAliases[2];

// The start values of Dovrakel's cached parameters, the same on both ports.
extern const std::array<kit::CacheRow, 84> cacheStartValues;

// Dovrakel's parameter tree: 124 nodes per port (FG_AREATRIGGERMODE has a row per port).
extern const std::array<kit::TreeRow, 125> treeRows;

// Dovrakel's dispatch rows: every registry id and the description query.
extern const std::array<kit::DispatchRow, 132> dispatchRows;

// Dovrakel's enumeration tables are all the kit's: Bayer pixel formats and the colour format, the
// trigger's four-generator sources and the tables every applet shares.
// FG_AREATRIGGERMODE: port 0 uses areaTriggerModeEntries, port 1 the table with "Synchronized" (it can
// follow port 0's trigger).

// Every table whose FG names Info answers by value.
constexpr std::size_t kEnumerationTableCount = 21;
extern const std::array<kit::EnumerationTable, kEnumerationTableCount> enumerationTables;

// Dovrakel's Info answers, by query.
extern const std::array<kit::InfoRow, 35> infoAnswers;

// Dovrakel's defaults: the calls of the defaults routine on each port, in order.
extern const std::array<kit::DefaultRow, 63> defaultRows;

// Dovrakel's configuration keys: the 76 keys of a port section, in file order, and the calls that close
// the load of a section (none: the simulator's width and frame rate follow the select mode through their
// key rows).
extern const std::array<kit::ConfigKeyRow, 76> configKeys;

}  // namespace tarv::dovrakel
