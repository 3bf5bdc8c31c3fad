// The start values of Elvanor's cached parameters, the same on both ports.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::elvanor {

extern const kit::Table<kit::CacheRow> cacheStartValues;

}  // namespace tarv::elvanor
