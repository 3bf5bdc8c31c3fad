// Brelmont's parameter tree: the nodes of each port, in creation order.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::brelmont {

// 106 nodes per port under 10 root categories; FG_AREATRIGGERMODE has one row for port 0 and one for
// ports 1 to 3. The seven registry names without a description have no node.
extern const std::array<kit::TreeRow, 107> treeRows;

}  // namespace tarv::brelmont
