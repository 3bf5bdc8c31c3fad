/*
 * Plans and builds the parameter tree shown for one port. TreePlan's constructor does the
 * per-table work: it names each tree row from the registry, turns each row's category path into
 * categories with parent links, and sorts row indices by id. build walks the rows listed for a
 * port, makes category nodes as they are first needed, and adds one typed node per row. It then
 * records each node in the port's id map. buildPortParameters plans and builds in one call.
 */
#include "tarv/kit/tree_builder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace tarv::kit {

namespace {

using tarv::framework::ParameterInfoTree;

constexpr std::int32_t kExported = 1;

std::int32_t bitsOf(std::int64_t value) {
    // Keeps the low 32 bits as a signed value, e.g. 0xFFFFFFFF becomes -1, so limits held as
    // 64-bit values reach the 32-bit node calls.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

ParameterNode* makeEnumeration(ParameterInfoTree& tree, ParameterNode* parent, const TreeRow& row,
                               const char* fgName, std::int32_t port) {
    const auto count = static_cast<std::int32_t>(row.entries.size());
    ParameterNode* node = tree.addEnumNode(parent, row.displayName, fgName, count, row.access, row.attribute,
                                           kExported, row.unit, row.id, port);
    // If the node cannot be made no entries are set, and null goes back to the caller.
    if (node == nullptr) return nullptr;
    for (std::int32_t i = 0; i < count; ++i) {
        const EnumerationEntry& entry = row.entries[static_cast<std::size_t>(i)];
        const char* name = entry.displayName;
        char cut[kEnumEntryNameBuffer];
        // A name that fills the buffer is cut to the buffer size minus one. Because cut is a local
        // buffer, copying is switched on for that one call; shorter names keep the caller's
        // pointer mode.
        if (name != nullptr && strnlen(name, sizeof cut) == sizeof cut) {
            std::memcpy(cut, name, sizeof cut - 1);
            cut[sizeof cut - 1] = '\0';
            const ParameterInfoTree::BorrowedTexts copied(tree, false);
            tree.setEnumEntry(node, i, cut, entry.value, entry.fgName);
            continue;
        }
        tree.setEnumEntry(node, i, name, entry.value, entry.fgName);
    }
    return node;
}

ParameterNode* makeNode(ParameterInfoTree& tree, ParameterNode* parent, const TreeRow& row,
                        const char* fgName, std::int32_t port) {
    const std::int32_t a = row.access;
    const std::int32_t t = row.attribute;
    switch (row.kind) {
        case NodeKind::Int32:
            return tree.addInt32Node(parent, row.displayName, fgName, bitsOf(row.intMin), bitsOf(row.intMax),
                                     bitsOf(row.intInc), a, t, kExported, row.unit, row.id, port);
        case NodeKind::Enumeration:
            return makeEnumeration(tree, parent, row, fgName, port);
        case NodeKind::Double:
            return tree.addDoubleNode(parent, row.displayName, fgName, row.min, row.max, row.inc, a, t,
                                      kExported, row.unit, row.id, port);
        case NodeKind::Text:
            return tree.addStringNode(parent, row.displayName, fgName, row.text, a, t, kExported, row.unit,
                                      row.id, port);
        case NodeKind::Int32Array:
            return tree.addInt32ArrayNode(parent, row.displayName, fgName, row.elementCount,
                                          bitsOf(row.intMin), bitsOf(row.intMax), bitsOf(row.intInc), a, t,
                                          kExported, row.unit, row.id, port);
        case NodeKind::DoubleArray:
            return tree.addDoubleArrayNode(parent, row.displayName, fgName, row.elementCount, row.min,
                                           row.max, row.inc, a, t, kExported, row.unit, row.id, port);
        case NodeKind::UInt64:
            return tree.addUInt64Node(parent, row.displayName, fgName, static_cast<std::uint64_t>(row.intMin),
                                      static_cast<std::uint64_t>(row.intMax),
                                      static_cast<std::uint64_t>(row.intInc), a, t, kExported, row.unit,
                                      row.id, port);
    }
    // Reached only for a kind the switch does not list; the row then gets no node.
    return nullptr;
}

}  // namespace

TreePlan::TreePlan(const TreeTables& tables)
    : rows_(tables.rows), separator_(tables.categorySeparator != nullptr ? tables.categorySeparator : "") {
    // A null separator counts as empty and is refused at planning time.
    if (separator_.empty()) throw std::logic_error("parameter tree: empty category separator");
    // The first registry row of an id names it.
    std::unordered_map<std::int32_t, const char*> fgNames;
    for (const ParameterRow& parameter : tables.parameters) fgNames.emplace(parameter.id, parameter.fgName);
    std::unordered_map<std::string, int> known;
    plannedRows_.reserve(rows_.size());
    for (const TreeRow& row : rows_) {
        const auto name = fgNames.find(row.id);
        // Categories are planned in row order, so their indices are fixed before any build.
        const int category = categoryOf(row.category, known);
        // A row whose id has no registry name keeps a null name; only build refuses it, and only
        // on a port that lists the row.
        plannedRows_.push_back({name != fgNames.end() ? name->second : nullptr, category});
    }
    rowsById_.resize(rows_.size());
    for (std::size_t i = 0; i < rowsById_.size(); ++i) rowsById_[i] = i;
    // stable_sort keeps rows with equal ids in table order, so build's last write for an id is the
    // last such row in the table.
    std::stable_sort(rowsById_.begin(), rowsById_.end(),
                     [&](std::size_t a, std::size_t b) { return rows_[a].id < rows_[b].id; });
}

// The category of a path ("Trigger/Trigger Input/External" with the separator "/"), planning each level
// not seen before, parents first.
int TreePlan::categoryOf(const std::string& path, std::unordered_map<std::string, int>& known) {
    const auto seen = known.find(path);
    if (seen != known.end()) return seen->second;
    // Splits at the last separator: "A/B/C" gives parent "A/B" and name "C". A path with no
    // separator is a root named by the whole path.
    const std::size_t cut = path.rfind(separator_);
    Category category{path, -1};
    if (cut != std::string::npos) {
        // The parent is planned and pushed first, so a parent's index is always lower than its
        // children's.
        category.parent = categoryOf(path.substr(0, cut), known);
        category.name = path.substr(cut + separator_.size());
    }
    categories_.push_back(std::move(category));
    const int made = static_cast<int>(categories_.size() - 1);
    known.emplace(path, made);
    return made;
}

void TreePlan::build(ParameterInfoTree& tree, FgQmWrapper::PortParameterMap& nodes, std::int32_t port) const {
    // Categories are made on first use in this port, each level before the levels below it; under a
    // category that could not be made nothing is made (a null parent would make a root instead). Their
    // names are the plan's and copied; every other text is the tables' and kept by pointer.
    std::vector<ParameterNode*> made(categories_.size() + rows_.size(), nullptr);
    // tried tells "not yet attempted" apart from "attempted and failed", so a category that failed
    // is not tried again in this build.
    std::vector<bool> tried(categories_.size(), false);
    const auto categoryNode = [&](int index, const auto& self) -> ParameterNode* {
        const auto at = static_cast<std::size_t>(index);
        if (tried[at]) return made[at];
        const Category& category = categories_[at];
        ParameterNode* parent = nullptr;
        if (category.parent >= 0) parent = self(category.parent, self);
        // A root is always attempted, and a child only when its parent exists.
        if (category.parent < 0 || parent != nullptr) {
            const ParameterInfoTree::BorrowedTexts copied(tree, false);
            made[at] = tree.addCategory(port, parent, category.name.c_str());
        }
        tried[at] = true;
        return made[at];
    };
    const auto onPort = [&](const TreeRow& row) {
        // Ports outside 0 to 7 match no row, so nothing is built for them.
        return port >= 0 && port <= 7 && (row.ports & (1u << port)) != 0;
    };
    // From here on, the tables' texts are passed by pointer for the whole build.
    const ParameterInfoTree::BorrowedTexts borrowed(tree);
    ParameterNode** const rowNodes = made.data() + categories_.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const TreeRow& row = rows_[i];
        if (!onPort(row)) continue;
        const Row& planned = plannedRows_[i];
        // Throws before this row gets a node; nodes already made for earlier rows stay in the
        // tree.
        if (planned.fgName == nullptr) throw std::logic_error("parameter tree: a row's id has no FG name");
        ParameterNode* parent = categoryNode(planned.category, categoryNode);
        // A node that could not be made leaves null in its slot.
        rowNodes[i] = makeNode(tree, parent, row, planned.fgName, port);
        ++count;
    }
    // Into the map in id order, so that each node goes in at the end; of rows with the same id the last
    // one's node stays.
    nodes.reserve(nodes.size() + count);
    for (const std::size_t i : rowsById_) {
        if (onPort(rows_[i])) nodes[rows_[i].id] = rowNodes[i];
    }
}

void buildPortParameters(ParameterInfoTree& tree, FgQmWrapper::PortParameterMap& nodes,
                         const TreeTables& tables, std::int32_t port) {
    // The plan is built and discarded on each call.
    TreePlan(tables).build(tree, nodes, port);
}

}  // namespace tarv::kit
