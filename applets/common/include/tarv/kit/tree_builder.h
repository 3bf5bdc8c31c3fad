// The parameter tree of an applet (slot 7), built from its tree rows: per port, in row order, the
// categories of each row's path (made on first use, a root category for the first name of a path), then
// the row's node with its kind, limits, access, attribute and unit, exported, its FG name taken from the
// parameter registry, and for an enumeration every row of its table as an entry in table order. Each
// node goes into the parameter map under its port and id; categories do not.
#pragma once

#include <cstdint>

#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/framework/parameter_info_tree.h"
#include "tarv/kit/tables.h"

namespace tarv::kit {

struct TreeTables {
    Table<TreeRow> rows;
    Table<ParameterRow> parameters;       // FG names of the rows' ids
    const char* categorySeparator = "/";  // between the category names of a row's path; never empty
};

// Entry display names reach the tree through a buffer of this size (at most 255 characters).
constexpr std::size_t kEnumEntryNameBuffer = 256;

// Builds one port's FG_ nodes. std::logic_error for a row whose id the registry does not name (a table
// fault, found at start-up). A builder that refuses leaves a null node in the map, and the children of a
// missing category are refused in turn.
void buildPortParameters(tarv::framework::ParameterInfoTree& tree, FgQmWrapper::PortParameterMap& nodes,
                         const TreeTables& tables, std::int32_t port);

}  // namespace tarv::kit
