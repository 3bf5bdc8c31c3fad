// Elvanor's dispatch table: one row per id, the same on both ports.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::elvanor {

constexpr int kDispatchRowCount = 105;

extern const kit::Table<kit::DispatchRow> dispatchRows;

}  // namespace tarv::elvanor
