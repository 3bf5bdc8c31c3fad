#include "tree_walk.h"

#include <algorithm>

#include "brelmont/tables/tables.h"
#include "tarv/kit/tree_builder.h"

namespace kit_tree_test {

std::vector<const ParameterNode*> rootsInOrder(const tarv::framework::ParameterInfoTree& tree, int port) {
    std::vector<const ParameterNode*> roots;
    for (const ParameterNode* r = tree.getRoot(port); r != nullptr; r = r->next) roots.push_back(r);
    std::reverse(roots.begin(), roots.end());
    return roots;
}

std::vector<const ParameterNode*> childrenOf(const ParameterNode* category) {
    std::vector<const ParameterNode*> children;
    if (category == nullptr || category->kind != PARAMETER_NODE_CATEGORY) return children;
    for (int i = 0; i < category->value.category.childCount; ++i) {
        children.push_back(category->value.category.children[i]);
    }
    return children;
}

namespace {
void collect(const ParameterNode* node, std::vector<const ParameterNode*>& out) {
    out.push_back(node);
    for (const ParameterNode* child : childrenOf(node)) collect(child, out);
}
}  // namespace

std::vector<const ParameterNode*> allNodes(const tarv::framework::ParameterInfoTree& tree, int port) {
    std::vector<const ParameterNode*> nodes;
    for (const ParameterNode* root : rootsInOrder(tree, port)) collect(root, nodes);
    return nodes;
}

const ParameterNode* childNamed(const ParameterNode* category, const std::string& name) {
    for (const ParameterNode* child : childrenOf(category)) {
        if (child->name != nullptr && name == child->name) return child;
    }
    return nullptr;
}

BrelmontTree::BrelmontTree() {
    const tarv::kit::TreeTables tables{tarv::brelmont::treeRows, tarv::brelmont::parameterRegistry};
    for (int port = 0; port < 4; ++port) tarv::kit::buildPortParameters(tree, map[port], tables, port);
}

}  // namespace kit_tree_test
