/*
 * Validation helpers over the kit's tables. They check whether an enumeration holds a value,
 * whether a file name may be stored, and whether a value fits a parameter's tree-row limits for a
 * port. A limit check passes when no row lists the id on that port, or when the row's kind has no
 * limits. So only enumeration, integer and double rows ever refuse a value.
 */
#include "tarv/kit/table_helpers.h"

#include <algorithm>
#include <cstring>

#include "tarv/platform/platform.h"

namespace tarv::kit {

bool holdsValue(EnumerationTable entries, std::int32_t value) {
    for (const EnumerationEntry& entry : entries) {
        if (entry.value == value) return true;
    }
    return false;
}

bool storableFileName(const char* name) {
    if (name == nullptr) return false;
    // At most one byte past the limit is read, so a name of limit plus one characters or more
    // fails the size check without being scanned in full.
    return storableFileName(std::string_view(name, strnlen(name, kMaxFileNameLength + 1)));
}

bool storableFileName(std::string_view name) {
    if (name.size() > kMaxFileNameLength) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters, DEL, ';', '=' and the single quote are refused; an empty name
        // passes.
        return u < 0x20 || u == 0x7F || c == ';' || c == '=' || c == '\'';
    });
}

const TreeRow* treeRowOf(Table<TreeRow> tree, std::int32_t id, int port) {
    for (const TreeRow& row : tree) {
        // The first row with the id whose port mask has this port's bit wins.
        if (row.id == id && (row.ports & (1u << port)) != 0) return &row;
    }
    return nullptr;
}

bool withinTreeRow(const TreeRow* row, double value) {
    if (row == nullptr) return true;
    // Written so that a value that is not a number fails.
    if (row->kind == NodeKind::Double) return value >= row->min && value <= row->max;
    return true;
}

bool withinTreeRow(const TreeRow* row, std::int32_t value) {
    if (row == nullptr) return true;
    switch (row->kind) {
        case NodeKind::Enumeration:
            return holdsValue(row->entries, value);
        case NodeKind::Int32:
            return value >= row->intMin && value <= row->intMax;
        case NodeKind::Double:
            // An integer checked against a double row uses the double bounds.
            return withinTreeRow(row, static_cast<double>(value));
        default:
            return true;
    }
}

bool withinTreeLimits(Table<TreeRow> tree, std::int32_t id, int port, std::int32_t value) {
    return withinTreeRow(treeRowOf(tree, id, port), value);
}

bool withinTreeLimits(Table<TreeRow> tree, std::int32_t id, int port, double value) {
    return withinTreeRow(treeRowOf(tree, id, port), value);
}

}  // namespace tarv::kit
