// The node of an FG id in a port's parameter tree as an applet hands it out through its exports: found
// through the categories and along the chain of root categories.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tarv/abi/records.h"

namespace tarv::test_support {

// The node of an id below `node` (a root category searches its neighbours too), or null. `seen` keeps a
// node from being visited twice.
inline ParameterNode* findNode(ParameterNode* node, std::int32_t id, std::set<ParameterNode*>& seen) {
    if (node == nullptr || !seen.insert(node).second) return nullptr;
    if (node->kind != PARAMETER_NODE_CATEGORY) return node->id == id ? node : nullptr;
    for (std::int32_t i = 0; i < node->value.category.childCount; ++i) {
        if (ParameterNode* found = findNode(node->value.category.children[i], id, seen)) return found;
    }
    if (node->depth == 0) {
        if (ParameterNode* found = findNode(node->next, id, seen)) return found;
        if (ParameterNode* found = findNode(node->previous, id, seen)) return found;
    }
    return nullptr;
}

inline ParameterNode* findNode(ParameterNode* root, std::int32_t id) {
    std::set<ParameterNode*> seen;
    return findNode(root, id, seen);
}

// Every parameter node below the roots of a port (the first root and its neighbours), by id.
inline void collectNodes(const ParameterNode* node, std::map<std::int32_t, const ParameterNode*>& nodes) {
    if (node->kind != PARAMETER_NODE_CATEGORY) {
        nodes[node->id] = node;
        return;
    }
    for (std::int32_t i = 0; i < node->value.category.childCount; ++i)
        collectNodes(node->value.category.children[i], nodes);
}

inline std::map<std::int32_t, const ParameterNode*> nodesById(const ParameterNode* firstRoot) {
    std::map<std::int32_t, const ParameterNode*> nodes;
    for (const ParameterNode* root = firstRoot; root != nullptr; root = root->next) collectNodes(root, nodes);
    return nodes;
}

// The names of a port's root categories, from its first root on.
inline std::vector<std::string> rootNames(const ParameterNode* firstRoot) {
    std::vector<std::string> names;
    for (const ParameterNode* root = firstRoot; root != nullptr; root = root->next)
        names.emplace_back(root->name);
    return names;
}

}  // namespace tarv::test_support
