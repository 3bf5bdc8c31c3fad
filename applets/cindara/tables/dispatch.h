// Cindara's dispatch rows: every registry id and the description query.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::cindara {

extern const std::array<kit::DispatchRow, 136> dispatchRows;

}  // namespace tarv::cindara
