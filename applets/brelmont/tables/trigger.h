// Brelmont's trigger data: the output-source table (how each accepted source value selects its source).
#pragma once

#include <cstdint>

#include "tarv/kit/components/trigger_context.h"

namespace tarv::brelmont {

// Source code 0 and 1: pulse-form generators 0 and 1; 2: the input bypass; 3: the constant level (GND;
// VCC is its inversion).
constexpr std::uint32_t kConstantLevelCode = 3;
extern const kit::OutputSourceRow outputSources[8];

}  // namespace tarv::brelmont
