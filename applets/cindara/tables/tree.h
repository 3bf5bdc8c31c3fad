// Cindara's parameter tree: 128 nodes per port (FG_AREATRIGGERMODE has a row per port).
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::cindara {

extern const kit::TreeRow treeRows[129];

}  // namespace tarv::cindara
