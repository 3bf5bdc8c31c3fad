// The start values of Cindara's cached parameters, the same on both ports.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::cindara {

extern const kit::CacheRow cacheStartValues[88];

}  // namespace tarv::cindara
