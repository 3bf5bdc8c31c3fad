/*
 * Helpers that flatten a port's ParameterInfoTree into vectors in creation order, so tests can
 * compare whole shapes with EXPECT_EQ. childrenOf is the single way down the tree: collect,
 * allNodes and childNamed all rely on it returning nothing for leaves and null.
 */
#include "tree_walk.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kit_tree_test {

std::vector<const ParameterNode*> rootsInOrder(const tarv::framework::ParameterInfoTree& tree, int port) {
    std::vector<const ParameterNode*> roots;
    // Roots are chained through next from the newest one, so the walk yields them newest first and
    // the reverse restores creation order.
    for (const ParameterNode* r = tree.getRoot(port); r != nullptr; r = r->next) roots.push_back(r);
    std::reverse(roots.begin(), roots.end());
    return roots;
}

std::vector<const ParameterNode*> childrenOf(const ParameterNode* category) {
    std::vector<const ParameterNode*> children;
    // Null or non-category nodes give an empty list, which is what ends collect's recursion at
    // leaves.
    if (category == nullptr || category->kind != PARAMETER_NODE_CATEGORY) return children;
    for (int i = 0; i < category->value.category.childCount; ++i) {
        children.push_back(category->value.category.children[i]);
    }
    return children;
}

namespace {
void collect(const ParameterNode* node, std::vector<const ParameterNode*>& out) {
    // Each node is pushed before its children, so the order is depth first, parent before child,
    // in child order.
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
        // Children without a name are skipped rather than compared against a null pointer.
        if (child->name != nullptr && name == child->name) return child;
    }
    return nullptr;
}

std::vector<std::string> namesOf(const std::vector<const ParameterNode*>& nodes) {
    std::vector<std::string> names;
    // Every node passed in must have a non-null name, since the string is built straight from it.
    for (const ParameterNode* n : nodes) names.emplace_back(n->name);
    return names;
}

std::vector<std::pair<std::string, std::int32_t>> entriesOf(const ParameterNode* node) {
    std::vector<std::pair<std::string, std::int32_t>> entries;
    // The node must be an enumeration: the enumeration fields are read without checking kind.
    for (int i = 0; i < node->value.enumeration.entryCount; ++i) {
        entries.emplace_back(node->value.enumeration.entryNames[i], node->value.enumeration.entryValues[i]);
    }
    return entries;
}

void expectIntNode(const ParameterNode* node, const IntNodeRow& row) {
    // A failed ASSERT here returns only from this helper, so the caller's later checks still run.
    ASSERT_NE(node, nullptr) << row.id;
    SCOPED_TRACE(node->fgName);
    EXPECT_EQ(node->kind, PARAMETER_NODE_INT32);
    EXPECT_EQ(node->value.int32Value.min, row.min);
    EXPECT_EQ(node->value.int32Value.max, row.max);
    EXPECT_EQ(node->value.int32Value.inc, row.inc);
    EXPECT_EQ(node->access, row.access);
    EXPECT_EQ(node->attribute, row.attribute);
    // A null unit is reported as its own failure before the string comparison.
    ASSERT_NE(node->unit, nullptr);
    EXPECT_STREQ(node->unit, row.unit);
}

}  // namespace kit_tree_test
