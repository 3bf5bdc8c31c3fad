// Dovrakel's parameter tree: 124 nodes per port (FG_AREATRIGGERMODE has a row per port).
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::dovrakel {

extern const kit::TreeRow treeRows[125];

}  // namespace tarv::dovrakel
