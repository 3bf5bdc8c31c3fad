// Brelmont's defaults: the calls the defaults routine makes on every port at start-up, in order.
#pragma once

#include <array>

#include "tarv/kit/tables_configuration.h"

namespace tarv::brelmont {

// 50 calls per port. The order matters: handlers that check partners see the values of earlier rows.
extern const std::array<kit::DefaultRow, 50> defaultRows;

}  // namespace tarv::brelmont
