// The rows of the output format and the bit alignment, kept once for every table kind. An applet joins
// them with its own rows (kit::join, row_groups.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tarv/kit/rows/row_file.h"

namespace tarv::kit::rows {

#define TARV_KIT_KEY(id) #id, fg::id

// clang-format off
// Output format, bit alignment and pixel depth.
inline constexpr ParameterRow outputFormatParameters[] = {
    {"FG_FORMAT", fg::FG_FORMAT, "Pixel format of the output image."},
    {"FG_BITALIGNMENT", fg::FG_BITALIGNMENT, "Defines if the output data are right aligned or left aligned."},
    {"FG_PIXELDEPTH", fg::FG_PIXELDEPTH, "Internal processing bit depth of the applet."},
};

// Left-aligned bits.
inline constexpr DefaultRow bitAlignmentDefaults[] = {
    intDefault(fg::FG_BITALIGNMENT, 1),  // FG_LEFT_ALIGNED
};

// The output format and bit alignment.
inline constexpr ConfigKeyRow outputFormatKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_FORMAT)),
    cachedInt(TARV_KIT_KEY(FG_BITALIGNMENT)),
};

// The output's alignment and pixel depth.
inline constexpr TreeRow outputAlignmentTree[] = {
    enumNode("Output Format", "Alignment", fg::FG_BITALIGNMENT, bitAlignmentEntries, 7, 1, ""),
    intNode("Output Format", "Pixel Depth", fg::FG_PIXELDEPTH, 0, 128, 1, 1, 1, "bit"),
};

// The output format, bit alignment and pixel depth.
inline constexpr DispatchRow outputFormatDispatch[] = {
    {fg::FG_FORMAT, V::Int32, R::Handler, R::Handler, O::Format, 0},
    {fg::FG_BITALIGNMENT, V::Int32, R::Handler, R::Handler, O::BitAlignment, 0},
    {fg::FG_PIXELDEPTH, V::None, R::ReadOnly, R::Handler, O::PixelDepth, 0},
};
// clang-format on

#undef TARV_KIT_KEY

}  // namespace tarv::kit::rows
