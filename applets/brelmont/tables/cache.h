// Start values of Brelmont's per-port parameter cache: what each port holds before the defaults run,
// and keeps when start-up is told to skip them.
#ifndef TARV_BRELMONT_TABLES_CACHE_H
#define TARV_BRELMONT_TABLES_CACHE_H

#include "tarv/kit/tables.h"

namespace tarv::brelmont {

// One row per settable parameter, the same for all four ports.
extern const kit::CacheRow cacheStartValues[68];

}  // namespace tarv::brelmont

#endif
