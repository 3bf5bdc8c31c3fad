// Brelmont's keys of a camera configuration file: the same keys, in the same order, in each of the four
// port sections, with where a save takes each value and what a load does with it.
#pragma once

#include <array>

#include "tarv/kit/tables_configuration.h"

namespace tarv::brelmont {

extern const std::array<kit::ConfigKeyRow, 63> configKeys;

}  // namespace tarv::brelmont
