// Elvanor's defaults: the calls of the defaults routine on each port, in order.
#pragma once

#include <array>

#include "tarv/kit/tables_configuration.h"

namespace tarv::elvanor {

extern const std::array<kit::DefaultRow, 51> defaultRows;

}  // namespace tarv::elvanor
