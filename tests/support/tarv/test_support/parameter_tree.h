// A node of an applet's parameter tree as the SDK reads it (through Fg_getParameterInfo).
#pragma once

#include <cstdint>
#include <vector>

#include "tarv/abi/records.h"
#include "tarv/host/applet.h"

namespace tarv::test_support {

// The node of an id in a port's tree (every root of the port, newest first, and all below); null when
// absent.
inline ParameterNode* nodeOf(host::Applet& applet, std::int32_t port, std::int32_t id) {
    std::vector<ParameterNode*> stack;
    for (ParameterNode* r = applet.parameterInfo(port); r != nullptr; r = r->next) stack.push_back(r);
    while (!stack.empty()) {
        ParameterNode* n = stack.back();
        stack.pop_back();
        if (n->kind != PARAMETER_NODE_CATEGORY) {
            if (n->id == id) return n;
            continue;
        }
        for (int i = 0; i < n->value.category.childCount; ++i) stack.push_back(n->value.category.children[i]);
    }
    return nullptr;
}

}  // namespace tarv::test_support
