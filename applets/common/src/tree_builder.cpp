#include "tarv/kit/tree_builder.h"

#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace tarv::kit {

namespace {

using tarv::framework::ParameterInfoTree;

constexpr std::int32_t kExported = 1;

const char* fgNameOf(const TreeTables& tables, std::int32_t id) {
    for (const ParameterRow& parameter : tables.parameters) {
        if (parameter.id == id) return parameter.fgName;
    }
    throw std::logic_error("parameter tree: a row's id has no FG name");
}

// The category of a path ("Trigger/Trigger Input/External" with the separator "/"), making each missing
// level in order.
class CategoryPaths {
  public:
    CategoryPaths(ParameterInfoTree& tree, std::int32_t port, std::string separator)
        : tree_(tree), port_(port), separator_(std::move(separator)) {
        if (separator_.empty()) throw std::logic_error("parameter tree: empty category separator");
    }

    ParameterNode* categoryOf(const std::string& path) {
        const auto known = made_.find(path);
        if (known != made_.end()) return known->second;
        const std::size_t cut = path.rfind(separator_);
        ParameterNode* parent = nullptr;
        std::string name = path;
        if (cut != std::string::npos) {
            parent = categoryOf(path.substr(0, cut));
            name = path.substr(cut + separator_.size());
            // A missing parent would make this a root category: refuse instead, as the builders do.
            if (parent == nullptr) return made_[path] = nullptr;
        }
        return made_[path] = tree_.addCategory(port_, parent, name.c_str());
    }

  private:
    ParameterInfoTree& tree_;
    std::int32_t port_;
    std::string separator_;
    std::map<std::string, ParameterNode*> made_;
};

std::int32_t bitsOf(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

ParameterNode* makeEnumeration(ParameterInfoTree& tree, ParameterNode* parent, const TreeRow& row,
                               const char* fgName, std::int32_t port) {
    const auto count = static_cast<std::int32_t>(row.entries.size());
    ParameterNode* node = tree.addEnumNode(parent, row.displayName, fgName, count, row.access, row.attribute,
                                           kExported, row.unit, row.id, port);
    if (node == nullptr) return nullptr;
    for (std::int32_t i = 0; i < count; ++i) {
        const EnumerationEntry& entry = row.entries[static_cast<std::size_t>(i)];
        char name[kEnumEntryNameBuffer] = {};
        std::strncpy(name, entry.displayName, sizeof name - 1);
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
    return nullptr;
}

}  // namespace

void buildPortParameters(ParameterInfoTree& tree, FgQmWrapper::PortParameterMap& nodes,
                         const TreeTables& tables, std::int32_t port) {
    CategoryPaths categories(tree, port, tables.categorySeparator != nullptr ? tables.categorySeparator : "");
    for (const TreeRow& row : tables.rows) {
        if (port < 0 || port > 7 || (row.ports & (1u << port)) == 0) continue;
        const char* fgName = fgNameOf(tables, row.id);
        ParameterNode* parent = categories.categoryOf(row.category);
        nodes[row.id] = makeNode(tree, parent, row, fgName, port);
    }
}

}  // namespace tarv::kit
