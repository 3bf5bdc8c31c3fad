// Dovrakel's parameter tree: 124 nodes per port (FG_AREATRIGGERMODE has a row per port).
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::dovrakel {

extern const std::array<kit::TreeRow, 125> treeRows;

}  // namespace tarv::dovrakel
