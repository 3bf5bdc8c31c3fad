// Cindara's trigger data: how each output-source value drives an output, and the trigger nodes every
// access update makes writable.
#pragma once

#include <cstdint>

#include "tarv/kit/components/trigger_context.h"

namespace tarv::cindara {

// Source code of the constant level; GND and VCC select it, VCC inverted.
constexpr std::uint32_t kConstantLevelCode = 5;

extern const kit::OutputSourceRow outputSources[12];
extern const std::int32_t triggerAccessNodes[42];

}  // namespace tarv::cindara
