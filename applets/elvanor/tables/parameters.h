// Elvanor's parameter registry: FG names, ids and descriptions in enumeration order, and event aliases.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::elvanor {

constexpr int kParameterCount = 104;

// Row i is parameter index i. Descriptions are the same on both ports.
extern const kit::Table<kit::ParameterRow> parameterRegistry;

// The two buffer-overflow events, also reported as FG_OVERFLOW_CAM0 and FG_OVERFLOW_CAM1.
extern const kit::EventAliasRow eventAliases[2];

}  // namespace tarv::elvanor
