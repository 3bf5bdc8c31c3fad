// The parameter tree of an applet (slot 7), built from its tree rows: per port, in row order, the
// categories of each row's path (made on first use, a root category for the first name of a path), then
// the row's node with its kind, limits, access, attribute and unit, exported, its FG name taken from the
// parameter registry, and for an enumeration every row of its table as an entry in table order. Each
// node goes into the parameter map under its port and id; categories do not.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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

// What building a port needs of the tables, worked out once: each row's FG name and category, and each
// category's name and parent, so that a port is built without a name look-up or a path string. It refers
// to the tables, which outlive it and every tree built from it: the trees keep the tables' texts by
// pointer. std::logic_error for an empty category separator.
class TreePlan {
  public:
    explicit TreePlan(const TreeTables& tables);

    // Builds one port's FG_ nodes. std::logic_error for a row whose id the registry does not name (a table
    // fault, found at start-up). A builder that refuses leaves a null node in the map, and the children of
    // a missing category are refused in turn.
    void build(tarv::framework::ParameterInfoTree& tree, FgQmWrapper::PortParameterMap& nodes,
               std::int32_t port) const;

  private:
    struct Category {
        std::string name;
        int parent;  // -1: a root category
    };
    struct Row {
        const char* fgName;  // null: the registry does not name the row's id
        int category;
    };

    int categoryOf(const std::string& path, std::unordered_map<std::string, int>& known);

    Table<TreeRow> rows_;
    std::string separator_;
    std::vector<Category> categories_;
    std::vector<Row> plannedRows_;
    std::vector<std::size_t> rowsById_;  // row indices in id order, rows of one id in row order
};

// Builds one port's FG_ nodes with a plan made for this call (see TreePlan::build).
void buildPortParameters(tarv::framework::ParameterInfoTree& tree, FgQmWrapper::PortParameterMap& nodes,
                         const TreeTables& tables, std::int32_t port);

}  // namespace tarv::kit
