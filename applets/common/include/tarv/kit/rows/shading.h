// The rows of shading correction, kept once for every table kind. An applet joins them with its own rows
// (kit::join, row_groups.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tarv/kit/rows/row_file.h"

namespace tarv::kit::rows {

#define TARV_KIT_KEY(id) #id, fg::id

// clang-format off
// Shading correction from black and gray reference images, with dead-pixel interpolation.
inline constexpr ParameterRow shadingParameters[] = {
    {"FG_SHADING_ENABLE", fg::FG_SHADING_ENABLE, "Enables the shading correction."},
    {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE", fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, "Enables the dead pixel interpolation."},
    {"FG_SHADING_BLACK_FILENAME", fg::FG_SHADING_BLACK_FILENAME, "Filename with black image for auto offset correction."},
    {"FG_SHADING_GRAY_FILENAME", fg::FG_SHADING_GRAY_FILENAME, "Filename with gray image for auto gain correction."},
    {"FG_SHADING_GAIN_CORRECTION_MODE", fg::FG_SHADING_GAIN_CORRECTION_MODE, "Select the mode to determine the automatic gain correction values. "},
    {"FG_SHADING_GAIN_NORMALIZATION_VALUE", fg::FG_SHADING_GAIN_NORMALIZATION_VALUE, "The value to which pixels will be normalized."},
    {"FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD", fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, "Threshold for auto dead pixel interpolation."},
    {"FG_SHADING_APPLY_SETTINGS", fg::FG_SHADING_APPLY_SETTINGS, "Load files and determine values for auto correction."},
};

// Shading correction; the reference file names are read from the port's cache.
inline constexpr DispatchRow shadingDispatch[] = {
    {fg::FG_SHADING_ENABLE, V::Int32, R::Handler, R::Handler, O::ShadingEnable, 0},
    {fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, V::Int32, R::Handler, R::Handler, O::ShadingDeadPixelInterpolation, 0},
    {fg::FG_SHADING_BLACK_FILENAME, V::Pointer, R::Handler, R::CachedText, O::ShadingBlackFile, 0},
    {fg::FG_SHADING_GRAY_FILENAME, V::Pointer, R::Handler, R::CachedText, O::ShadingGrayFile, 0},
    {fg::FG_SHADING_GAIN_CORRECTION_MODE, V::Int32, R::Handler, R::Handler, O::ShadingGainCorrectionMode, 0},
    {fg::FG_SHADING_GAIN_NORMALIZATION_VALUE, V::Double, R::Handler, R::Handler, O::ShadingGainNormalizationValue, 0},
    {fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, V::Int32, R::Handler, R::Handler, O::ShadingDeadPixelThreshold, 0},
    {fg::FG_SHADING_APPLY_SETTINGS, V::Int32, R::Handler, R::Handler, O::ShadingApplySettings, 0},
};

// Shading off, no reference images, the maximum-value mode with the given normalisation value, the
// settings applied.
constexpr std::array<CacheRow, 8> shadingCache(double normalisationValue) {
    return {{
        {fg::FG_SHADING_ENABLE, F::Int32, 1, 0},
        {fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, F::Int32, 1, 0},
        {fg::FG_SHADING_BLACK_FILENAME, F::Text, 1, 0},
        {fg::FG_SHADING_GRAY_FILENAME, F::Text, 1, 0},
        {fg::FG_SHADING_GAIN_CORRECTION_MODE, F::Int32, 1, 0},
        {fg::FG_SHADING_GAIN_NORMALIZATION_VALUE, F::Double, 1, normalisationValue},
        {fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, F::Int32, 1, 0},
        {fg::FG_SHADING_APPLY_SETTINGS, F::Int32, 1, 1},
    }};
}

// Shading: the switch and the dead-pixel replacement through their handlers (so that the registers hold
// what a read reports); the values the closing FG_SHADING_APPLY_SETTINGS computes the coefficients from
// stored by the first pass only, and kept whatever that call answers.
inline constexpr ConfigKeyRow shadingKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_SHADING_ENABLE)),
    cachedInt(TARV_KIT_KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE)),
    configKey(TARV_KIT_KEY(FG_SHADING_BLACK_FILENAME), ConfigForm::Text, ConfigSave::Cached, ConfigLoad::Stored),
    configKey(TARV_KIT_KEY(FG_SHADING_GRAY_FILENAME), ConfigForm::Text, ConfigSave::Cached, ConfigLoad::Stored),
    configKey(TARV_KIT_KEY(FG_SHADING_GAIN_CORRECTION_MODE), ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::Stored),
    configKey(TARV_KIT_KEY(FG_SHADING_GAIN_NORMALIZATION_VALUE), ConfigForm::Double, ConfigSave::Cached,
              ConfigLoad::Stored),
    configKey(TARV_KIT_KEY(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD), ConfigForm::Int32, ConfigSave::Cached,
              ConfigLoad::Stored),
};

// The call that closes a section's load where shading is: the coefficients computed and uploaded from the
// loaded shading values.
inline constexpr DefaultRow shadingConfigurationClosing[] = {
    intDefault(fg::FG_SHADING_APPLY_SETTINGS, 1),
};

// Shading off with its settings applied.
inline constexpr DefaultRow shadingDefaults[] = {
    intDefault(fg::FG_SHADING_ENABLE, 0),
    intDefault(fg::FG_SHADING_APPLY_SETTINGS, 1),
};

// The reference images, the gain correction mode, the normalisation value (0 .. levelMax in steps of the
// gain's resolution), the dead-pixel threshold (0 .. levelMax), the apply command (access 3: read-write
// without bit 2), then the switches. Three display names keep the trailing blank they are shown with.
constexpr std::array<TreeRow, 8> shadingTree(std::int32_t levelMax, double normalisationIncrement) {
    return {{
        textNode("Shading Correction/Auto Shading Correction", "Black Image", fg::FG_SHADING_BLACK_FILENAME, "*.tif *.tiff", 7, 1, ""),
        textNode("Shading Correction/Auto Shading Correction", "Gray Image", fg::FG_SHADING_GRAY_FILENAME, "*.tif *.tiff", 7, 1, ""),
        enumNode("Shading Correction/Auto Shading Correction", "Gain Correction Mode ", fg::FG_SHADING_GAIN_CORRECTION_MODE, gainCorrectionModeEntries, 7, 1, ""),
        doubleNode("Shading Correction/Auto Shading Correction", "Gain Normalization Value", fg::FG_SHADING_GAIN_NORMALIZATION_VALUE, 0.0, levelMax, normalisationIncrement, 7, 1, ""),
        intNode("Shading Correction/Auto Shading Correction", "Dead Pixel Interpolation Threshold", fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, levelMax, 1, 7, 1, ""),
        enumNode("Shading Correction/Auto Shading Correction", "Apply Settings ", fg::FG_SHADING_APPLY_SETTINGS, applyEntries, 3, 1, ""),
        enumNode("Shading Correction", "Enable", fg::FG_SHADING_ENABLE, onOffEntries, 7, 1, ""),
        enumNode("Shading Correction", "Dead Pixel Interpolation ", fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, onOffEntries, 7, 1, ""),
    }};
}
// clang-format on

#undef TARV_KIT_KEY

}  // namespace tarv::kit::rows
