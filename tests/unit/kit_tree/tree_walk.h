// Walking a port's parameter-info tree in creation order, and what a walk reads off its nodes.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tarv/framework/fg_qm_wrapper.h"
#include "tarv/framework/parameter_info_tree.h"

namespace kit_tree_test {

// The port's root categories in the order they were made (the tree chains them newest first).
std::vector<const ParameterNode*> rootsInOrder(const tarv::framework::ParameterInfoTree& tree, int port);
std::vector<const ParameterNode*> childrenOf(const ParameterNode* category);
// Every node below the port's roots (roots included), depth first in child order.
std::vector<const ParameterNode*> allNodes(const tarv::framework::ParameterInfoTree& tree, int port);
const ParameterNode* childNamed(const ParameterNode* category, const std::string& name);

std::vector<std::string> namesOf(const std::vector<const ParameterNode*>& nodes);
// An enumeration node's entries: name and value, in node order.
std::vector<std::pair<std::string, std::int32_t>> entriesOf(const ParameterNode* node);

// An integer node as its row gives it: limits, increment, access, attribute and unit.
struct IntNodeRow {
    std::int32_t id, min, max, inc, access, attribute;
    const char* unit;
};
void expectIntNode(const ParameterNode* node, const IntNodeRow& row);

}  // namespace kit_tree_test
