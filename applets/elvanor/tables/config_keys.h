// Elvanor's configuration keys: the 66 keys of a port section, in file order.
#pragma once

#include <array>

#include "tarv/kit/tables_configuration.h"

namespace tarv::elvanor {

extern const std::array<kit::ConfigKeyRow, 66> configKeys;

}  // namespace tarv::elvanor
