// The rows of the median noise filter, kept once for every table kind. An applet joins them with its own
// rows (kit::join, row_groups.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tarv/kit/rows/row_file.h"

namespace tarv::kit::rows {

#define TARV_KIT_KEY(id) #id, fg::id

// clang-format off
// The median noise filter.
inline constexpr ParameterRow noiseFilterParameters[] = {
    {"FG_NOISEFILTER", fg::FG_NOISEFILTER, "Enable or disable the noise filter."},
};

// The median noise filter.
inline constexpr DispatchRow noiseFilterDispatch[] = {
    {fg::FG_NOISEFILTER, V::Int32, R::Handler, R::Handler, O::NoiseFilter, 0},
};

// The noise filter off.
inline constexpr CacheRow noiseFilterCache[] = {
    {fg::FG_NOISEFILTER, F::Int32, 1, 0},
};

// The median noise filter.
inline constexpr ConfigKeyRow noiseFilterKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_NOISEFILTER)),
};

// The noise filter off.
inline constexpr DefaultRow noiseFilterDefaults[] = {
    intDefault(fg::FG_NOISEFILTER, 0),
};

// The noise filter's switch.
inline constexpr TreeRow noiseFilterTree[] = {
    enumNode("Noise Filter", "Noise Filter", fg::FG_NOISEFILTER, onOffEntries, 7, 1, ""),
};
// clang-format on

#undef TARV_KIT_KEY

}  // namespace tarv::kit::rows
