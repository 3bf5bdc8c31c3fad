// Checks of a value against the kit's tables: an enumeration's rows, a tree row's static limits, and the
// file names a parameter may keep and a configuration file may hold.
#pragma once

#include <cstdint>
#include <string_view>

#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit {

// Whether a row of the table holds the value (rows scanned from the first).
bool holdsValue(EnumerationTable entries, std::int32_t value);

// Whether a file name can be kept for later copies into caller buffers and saved in a configuration
// file: not null, at most kMaxFileNameLength bytes (measured without reading past that bound), and none
// of the characters a configuration line cannot give back (control characters, ';', '=', '\'').
bool storableFileName(const char* name);
bool storableFileName(std::string_view name);

// The tree row of an id on a port; null when the tree has none.
const TreeRow* treeRowOf(Table<TreeRow> tree, std::int32_t id, int port);

// Whether a value lies within a tree row's static limits (true without a row, or for a kind without
// limits). A double that is not a number fails.
bool withinTreeRow(const TreeRow* row, std::int32_t value);
bool withinTreeRow(const TreeRow* row, double value);

// Whether a value lies within the static limits the tree gives the id on the port (true when the tree
// has no row for it).
bool withinTreeLimits(Table<TreeRow> tree, std::int32_t id, int port, std::int32_t value);
bool withinTreeLimits(Table<TreeRow> tree, std::int32_t id, int port, double value);

}  // namespace tarv::kit
