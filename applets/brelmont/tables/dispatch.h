// Brelmont's dispatch rows: where a parameter write or read of each id goes.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::brelmont {

// One row per registry id, in registry order, then the description query. Ids without a row are
// unknown (-2070).
extern const std::array<kit::DispatchRow, 114> dispatchRows;

}  // namespace tarv::brelmont
