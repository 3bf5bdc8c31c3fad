// Dovrakel's dispatch rows: every registry id and the description query.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::dovrakel {

extern const std::array<kit::DispatchRow, 132> dispatchRows;

}  // namespace tarv::dovrakel
