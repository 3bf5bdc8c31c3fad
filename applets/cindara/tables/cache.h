// The start values of Cindara's cached parameters, the same on both ports.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::cindara {

extern const std::array<kit::CacheRow, 88> cacheStartValues;

}  // namespace tarv::cindara
