// The rows of the region of interest and the image selector, kept once for every table kind: registry,
// dispatch, register, cache, default, configuration-key and tree rows. An applet joins them with its own
// rows (kit::join, row_groups.h).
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

// The image selector of the line-scan applets: the period read from the port's cache.
inline constexpr DispatchRow lineScanImageSelectorDispatch[] = {
    {fg::FG_IMG_SELECT_PERIOD, V::Int32, R::Handler, R::CachedInt32, O::ImageSelectPeriod, 0},
    {fg::FG_IMG_SELECT, V::Int32, R::Handler, R::Handler, O::ImageSelect, 0},
};

// Register list: the image selectors of Process0 and Process1, the periods first.
inline constexpr RegisterRow twoCameraImageSelectorRegisters[] = {
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", RegisterRole::ImageSelectPeriod, 0, 0, RegisterUse::Written},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", RegisterRole::ImageSelectPeriod, 1, 0, RegisterUse::Written},
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", RegisterRole::ImageSelectPhase, 0, 0, RegisterUse::Written},
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", RegisterRole::ImageSelectPhase, 1, 0, RegisterUse::Written},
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

// A port's region in the tree: the width from widthMin to widthMax and the x offset from 0 to xOffsetMax,
// both in steps of `step`; the height from heightMin to 65535, the y offset up to 2^24.
struct RegionTreeLimits {
    std::int32_t widthMin = 0;
    std::int32_t widthMax = 16384;
    std::int32_t step = 16;
    std::int32_t heightMin = 1;
    std::int32_t xOffsetMax = 16384;
};

// A region on a line of 16384 pixels from the smallest width, on a grid of `step` pixels: the x offset goes
// as far as the narrowest region still fits the line.
constexpr RegionTreeLimits lineRegion(std::int32_t widthMin, std::int32_t step, std::int32_t heightMin) {
    RegionTreeLimits limits;
    limits.widthMin = widthMin;
    limits.widthMax = 16384;
    limits.step = step;
    limits.heightMin = heightMin;
    limits.xOffsetMax = 16384 - widthMin;
    return limits;
}

// The region of interest in the tree (access 3: read-write without bit 2).
constexpr std::array<TreeRow, 4> regionTree(const RegionTreeLimits& limits) {
    // clang-format off
    return {{
        intNode("ROI", "Width", fg::FG_WIDTH, limits.widthMin, limits.widthMax, limits.step, 3, 2, "pixel"),
        intNode("ROI", "Height", fg::FG_HEIGHT, limits.heightMin, 65535, 1, 3, 2, "pixel"),
        intNode("ROI", "XOffset", fg::FG_XOFFSET, 0, limits.xOffsetMax, limits.step, 3, 2, "pixel"),
        intNode("ROI", "YOffset", fg::FG_YOFFSET, 0, 16777216, 1, 3, 2, "pixel"),
    }};
    // clang-format on
}

#undef TARV_KIT_KEY

}  // namespace tarv::kit::rows
