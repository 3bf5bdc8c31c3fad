// Start values of Brelmont's per-port parameter cache: what each port holds before the defaults run,
// and keeps when start-up is told to skip them.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::brelmont {

// One row per settable parameter, the same for all four ports.
extern const std::array<kit::CacheRow, 68> cacheStartValues;

}  // namespace tarv::brelmont
