// The node of an FG id in a port's parameter tree as an applet hands it out through its exports: found
// through the categories and along the chain of root categories.
#pragma once

#include <cstdint>
#include <set>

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

}  // namespace tarv::test_support
