// Brelmont's keys of a camera configuration file: the same keys, in the same order, in each of the four
// port sections, with where a save takes each value and what a load does with it.
#pragma once

#include "tarv/kit/tables_configuration.h"

namespace tarv::brelmont {

extern const kit::ConfigKeyRow configKeys[63];

}  // namespace tarv::brelmont
