// Brelmont's parameter registry: FG names, ids and descriptions in enumeration order, and event aliases.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::brelmont {

constexpr int kParameterCount = 113;

// Row i is parameter index i. Descriptions are the same on all four ports.
extern const std::array<kit::ParameterRow, kParameterCount> parameterRegistry;

// Hardware-applet events that are also reported under an alias name, with the same mask.
extern const kit::EventAliasRow eventAliases[4];

}  // namespace tarv::brelmont
