// Walking a port's parameter-info tree in creation order, and Brelmont's tree built by the kit's engine.
#pragma once

#include <string>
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

// Brelmont's four ports, FG_ nodes only.
struct BrelmontTree {
    BrelmontTree();
    tarv::framework::ParameterInfoTree tree;
    FgQmWrapper::ParameterMap map;
};

}  // namespace kit_tree_test
