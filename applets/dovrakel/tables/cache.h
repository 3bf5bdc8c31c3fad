// The start values of Dovrakel's cached parameters, the same on both ports.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::dovrakel {

extern const std::array<kit::CacheRow, 84> cacheStartValues;

}  // namespace tarv::dovrakel
