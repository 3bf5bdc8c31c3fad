// Elvanor's parameter tree: 97 nodes per port, the same on both ports.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::elvanor {

constexpr int kTreeNodeCount = 97;

extern const kit::Table<kit::TreeRow> treeRows;

}  // namespace tarv::elvanor
