// Brelmont's tables: the rows of its data files (tables/*.cpp), which its definition joins with its
// component configurations (definition.cpp).
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/components/trigger_context.h"
#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::brelmont {

// The smallest region of a camera, 16 x 1 pixels: the tree's lowest width and height and the region's.
constexpr kit::multi_camera_area::SmallestRegion kSmallestRegion = [] {
    kit::multi_camera_area::SmallestRegion r{};
    r.width = 16;
    r.height = 1;
    return r;
}();

// Brelmont's register list: the design registers its handlers use, in slot order.
constexpr int kPortCount = 4;
constexpr int kRegisterCount = 367;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
extern const std::array<kit::RegisterRow, kRegisterCount> registerList;

// Brelmont's parameter registry: FG names, ids and descriptions in enumeration order, and event aliases.
constexpr int kParameterCount = 113;

// Row i is parameter index i. Descriptions are the same on all four ports.
extern const std::array<kit::ParameterRow, kParameterCount> parameterRegistry;

// Hardware-applet events that are also reported under an alias name, with the same mask.
extern const kit::EventAliasRow eventAliases[4];

// Start values of Brelmont's per-port parameter cache: what each port holds before the defaults run,
// and keeps when start-up is told to skip them.
// One row per settable parameter, the same for all four ports.
extern const std::array<kit::CacheRow, 68> cacheStartValues;

// Brelmont's parameter tree: the nodes of each port, in creation order.
// 106 nodes per port under 10 root categories; FG_AREATRIGGERMODE has one row for port 0 and one for
// ports 1 to 3. The seven registry names without a description have no node.
extern const std::array<kit::TreeRow, 107> treeRows;

// Brelmont's dispatch rows: where a parameter write or read of each id goes.
// One row per registry id, in registry order, then the description query. Ids without a row are
// unknown (-2070).
extern const std::array<kit::DispatchRow, 114> dispatchRows;

// Brelmont's own enumeration tables (the shared ones are the kit's): the legal values of its enumerated
// parameters. Set handlers accept a value only if a row holds it, the tree lists the rows as entries in row
// order, and Info answers the value of every FG name found in them.
// Mono8 pixels, gray 8-bit output and eight trigger sources: the kit's tables.
inline constexpr const kit::EnumerationEntry (&pixelFormatEntries)[1] = kit::pixelFormatMono8Entries;
inline constexpr const kit::EnumerationEntry (&cxpTriggerPacketModeEntries)[2] =
    kit::cxpTriggerPacketModeEntries;
inline constexpr const kit::EnumerationEntry (&formatEntries)[1] = kit::grayFormatEntries;
inline constexpr const kit::EnumerationEntry (&bitAlignmentEntries)[2] = kit::bitAlignmentEntries;
inline constexpr const kit::EnumerationEntry (&triggerInSourceEntries)[8] = kit::triggerInSourceEntries;
extern const kit::EnumerationEntry triggerOutputSourceEntries[8];
extern const kit::EnumerationEntry pulseGeneratorEntries[2];

// FG_AREATRIGGERMODE: port 0 uses areaTriggerModeEntries, ports 1 to 3 the table with "Synchronized"
// (they can follow port 0's trigger).

// All tables, in the order the applet stores them.
extern const kit::EnumerationTable enumerationTables[21];

// Brelmont's Info answers: what pelcore5 learns about the applet without an applet object.
// One row per query, in ascending query order; queries not listed are unknown. The enumeration name lookup
// reads enumerationTables; the per-port queries take the port count of the register list.
extern const std::array<kit::InfoRow, 35> infoAnswers;

// Brelmont's defaults: the calls the defaults routine makes on every port at start-up, in order.
// 50 calls per port. The order matters: handlers that check partners see the values of earlier rows.
extern const std::array<kit::DefaultRow, 50> defaultRows;

// Brelmont's keys of a camera configuration file: the same keys, in the same order, in each of the four
// port sections, with where a save takes each value and what a load does with it.
extern const std::array<kit::ConfigKeyRow, 63> configKeys;

// Brelmont's trigger data: the output-source table (how each accepted source value selects its source).
// Source code 0 and 1: pulse-form generators 0 and 1; 2: the input bypass; 3: the constant level (GND;
// VCC is its inversion).
constexpr std::uint32_t kConstantLevelCode = 3;
extern const kit::OutputSourceRow outputSources[8];

}  // namespace tarv::brelmont
