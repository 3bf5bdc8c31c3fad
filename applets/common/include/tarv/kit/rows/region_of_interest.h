// The rows of the region of interest and the image selector, kept once for every table kind. An applet
// joins them with its own rows (kit::join, row_groups.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tarv/kit/rows/row_file.h"

namespace tarv::kit::rows {

#define TARV_KIT_KEY(id) #id, fg::id

// clang-format off
// The image selector.
inline constexpr ParameterRow imageSelectorParameters[] = {
    {"FG_IMG_SELECT_PERIOD", fg::FG_IMG_SELECT_PERIOD, "Select the length of an image sequence. Only a single image of the sequence is grabbed."},
    {"FG_IMG_SELECT", fg::FG_IMG_SELECT, "Defines which image in a sequence is grabbed."},
};

// The image selector, its period handled on both ports.
inline constexpr DispatchRow imageSelectorDispatch[] = {
    {fg::FG_IMG_SELECT_PERIOD, V::Int32, R::Handler, R::Handler, O::ImageSelectPeriod, 0},
    {fg::FG_IMG_SELECT, V::Int32, R::Handler, R::Handler, O::ImageSelect, 0},
};

// The region of interest.
inline constexpr CacheRow roiCache[] = {
    {fg::FG_WIDTH, F::Int32, 1, 1024},
    {fg::FG_HEIGHT, F::Int32, 1, 1024},
    {fg::FG_XOFFSET, F::Int32, 1, 0},
    {fg::FG_YOFFSET, F::Int32, 1, 0},
};

// The image selector.
inline constexpr CacheRow imageSelectorCache[] = {
    {fg::FG_IMG_SELECT_PERIOD, F::Int32, 1, 1},
    {fg::FG_IMG_SELECT, F::Int32, 1, 0},
};

// A 1024 x 1024 region at 0, 0.
inline constexpr DefaultRow regionDefaults[] = {
    intDefault(fg::FG_WIDTH, 1024),
    intDefault(fg::FG_HEIGHT, 1024),
    intDefault(fg::FG_XOFFSET, 0),
    intDefault(fg::FG_YOFFSET, 0),
};

// Every image taken.
inline constexpr DefaultRow imageSelectorDefaults[] = {
    intDefault(fg::FG_IMG_SELECT_PERIOD, 1),
    intDefault(fg::FG_IMG_SELECT, 0),
};

// The region of interest.
inline constexpr ConfigKeyRow regionKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_WIDTH)),
    cachedInt(TARV_KIT_KEY(FG_HEIGHT)),
    cachedInt(TARV_KIT_KEY(FG_XOFFSET)),
    cachedInt(TARV_KIT_KEY(FG_YOFFSET)),
};

// The image selector.
inline constexpr ConfigKeyRow imageSelectorKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_IMG_SELECT_PERIOD)),
    cachedInt(TARV_KIT_KEY(FG_IMG_SELECT)),
};

// The region of interest.
inline constexpr DispatchRow regionDispatch[] = {
    {fg::FG_WIDTH, V::Int32, R::Handler, R::Handler, O::RoiWidth, 0},
    {fg::FG_HEIGHT, V::Int32, R::Handler, R::Handler, O::RoiHeight, 0},
    {fg::FG_XOFFSET, V::Int32, R::Handler, R::Handler, O::RoiXOffset, 0},
    {fg::FG_YOFFSET, V::Int32, R::Handler, R::Handler, O::RoiYOffset, 0},
};

// The region of interest.
inline constexpr ParameterRow regionParameters[] = {
    {"FG_WIDTH", fg::FG_WIDTH, "Image width of the acquisition ROI."},
    {"FG_HEIGHT", fg::FG_HEIGHT, "Image height of the acquisition ROI."},
    {"FG_XOFFSET", fg::FG_XOFFSET, "X-offset of the acquisition ROI."},
    {"FG_YOFFSET", fg::FG_YOFFSET, "Y-offset of the acquisition ROI."},
};

// The image selector.
inline constexpr TreeRow imageSelectorTree[] = {
    intNode("Image Selector", "Image select period", fg::FG_IMG_SELECT_PERIOD, 1, 256, 1, 7, 1, "image"),
    intNode("Image Selector", "Image select", fg::FG_IMG_SELECT, 0, 255, 1, 7, 1, "image"),
};
// clang-format on

#undef TARV_KIT_KEY

}  // namespace tarv::kit::rows
