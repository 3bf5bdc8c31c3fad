// The start values of Dovrakel's cached parameters, the same on both ports.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::dovrakel {

extern const kit::CacheRow cacheStartValues[84];

}  // namespace tarv::dovrakel
