// Cindara's parameter tree: 128 nodes per port (FG_AREATRIGGERMODE has a row per port).
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::cindara {

extern const std::array<kit::TreeRow, 129> treeRows;

}  // namespace tarv::cindara
