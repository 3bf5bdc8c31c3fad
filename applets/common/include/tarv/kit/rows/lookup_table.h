// The rows of the gray lookup table and its processing curve, kept once for every table kind. An applet
// joins them with its own rows (kit::join, row_groups.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "tarv/kit/rows/row_file.h"

namespace tarv::kit::rows {

#define TARV_KIT_KEY(id) #id, fg::id

// clang-format off
// The lookup table's type and fixed properties.
inline constexpr ParameterRow lutPropertiesParameters[] = {
    {"FG_LUT_TYPE", fg::FG_LUT_TYPE, "Enables the LUT to be load with custom values or use the applet's processor."},
    {"FG_LUT_IMPLEMENTATION_TYPE", fg::FG_LUT_IMPLEMENTATION_TYPE, "Type of LUT implementation."},
    {"FG_LUT_IN_BITS", fg::FG_LUT_IN_BITS, "Pixel bit depth at LUT input."},
    {"FG_LUT_OUT_BITS", fg::FG_LUT_OUT_BITS, "Pixel bit depth at LUT output."},
};

// The gray lookup table's contents.
inline constexpr ParameterRow lutValueParameters[] = {
    {"FG_LUT_VALUE", fg::FG_LUT_VALUE, "Field with LUT Values."},
};

// The lookup table's files and processing values.
inline constexpr ParameterRow lutFilesProcessingParameters[] = {
    {"FG_LUT_CUSTOM_FILE", fg::FG_LUT_CUSTOM_FILE, "Filename with custom lookup table values."},
    {"FG_LUT_SAVE_FILE", fg::FG_LUT_SAVE_FILE, "Save current LUT configuration."},
    {"FG_PROCESSING_OFFSET", fg::FG_PROCESSING_OFFSET, "Offset correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAIN", fg::FG_PROCESSING_GAIN, "Gain correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_GAMMA", fg::FG_PROCESSING_GAMMA, "Gamma correction value. Available when LUT functionality is enabled."},
    {"FG_PROCESSING_INVERT", fg::FG_PROCESSING_INVERT, "Invert output. Available when LUT functionality is enabled."},
};

// The lookup table's type and fixed properties.
inline constexpr DispatchRow lutPropertiesDispatch[] = {
    {fg::FG_LUT_TYPE, V::Int32, R::Handler, R::Handler, O::LutType, 0},
    {fg::FG_LUT_IMPLEMENTATION_TYPE, V::None, R::ReadOnly, R::Handler, O::LutImplementationType, 0},
    {fg::FG_LUT_IN_BITS, V::None, R::ReadOnly, R::Handler, O::LutInBits, 0},
    {fg::FG_LUT_OUT_BITS, V::None, R::ReadOnly, R::Handler, O::LutOutBits, 0},
};

// The gray lookup table's contents: one element or a block by value type.
inline constexpr DispatchRow lutValueDispatch[] = {
    {fg::FG_LUT_VALUE, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 0},
};

// The lookup table's files and processing values; the file names are read from the port's cache.
inline constexpr DispatchRow lutFilesProcessingDispatch[] = {
    {fg::FG_LUT_CUSTOM_FILE, V::Pointer, R::Handler, R::CachedText, O::LutCustomFile, 0},
    {fg::FG_LUT_SAVE_FILE, V::Pointer, R::Handler, R::CachedText, O::LutSaveFile, 0},
    {fg::FG_PROCESSING_OFFSET, V::Double, R::Handler, R::Handler, O::ProcessingOffset, 0},
    {fg::FG_PROCESSING_GAIN, V::Double, R::Handler, R::Handler, O::ProcessingGain, 0},
    {fg::FG_PROCESSING_GAMMA, V::Double, R::Handler, R::Handler, O::ProcessingGamma, 0},
    {fg::FG_PROCESSING_INVERT, V::Int32, R::Handler, R::Handler, O::ProcessingInvert, 0},
};

// The lookup table's files and processing values.
inline constexpr CacheRow lutFilesProcessingCache[] = {
    {fg::FG_LUT_CUSTOM_FILE, F::Text, 1, 0},
    {fg::FG_LUT_SAVE_FILE, F::Text, 1, 0},
    {fg::FG_PROCESSING_OFFSET, F::Double, 1, 0.0},
    {fg::FG_PROCESSING_GAIN, F::Double, 1, 1.0},
    {fg::FG_PROCESSING_GAMMA, F::Double, 1, 1.0},
    {fg::FG_PROCESSING_INVERT, F::Int32, 1, 0},
};

// The table type and a gray table of the given number of entries.
constexpr std::array<CacheRow, 2> grayLutCache(std::int32_t lutEntries) {
    return {{
        {fg::FG_LUT_TYPE, F::Int32, 1, 3},
        {fg::FG_LUT_VALUE, F::UInt32Array, lutEntries, 0},
    }};
}

// The lookup-table type and the values its handler applies: the custom file or the processing curve.
inline constexpr ConfigKeyRow processingLookupTableKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_LUT_TYPE)),
    lookupTableKey(TARV_KIT_KEY(FG_LUT_CUSTOM_FILE), ConfigForm::Text),
    lookupTableKey(TARV_KIT_KEY(FG_PROCESSING_OFFSET), ConfigForm::Double),
    lookupTableKey(TARV_KIT_KEY(FG_PROCESSING_GAIN), ConfigForm::Double),
    lookupTableKey(TARV_KIT_KEY(FG_PROCESSING_GAMMA), ConfigForm::Double),
    lookupTableKey(TARV_KIT_KEY(FG_PROCESSING_INVERT), ConfigForm::Int32),
};

// The lookup table's fixed properties, under the category the applet's separator makes of "Lookup Table"
// and "Applet Properties", then its type.
constexpr std::array<TreeRow, 4> lutPropertiesTreeUnder(const char* propertiesCategory) {
    return {{
        enumNode(propertiesCategory, "LUT Implementation Type", fg::FG_LUT_IMPLEMENTATION_TYPE, lutImplementationTypeEntries, 1, 1, ""),
        intNode(propertiesCategory, "LUT In Bits", fg::FG_LUT_IN_BITS, 0, 0, 0, 1, 1, "bit"),
        intNode(propertiesCategory, "LUT Out Bits", fg::FG_LUT_OUT_BITS, 0, 0, 0, 1, 1, "bit"),
        enumNode("Lookup Table", "Type", fg::FG_LUT_TYPE, lutTypeEntries, 7, 1, ""),
    }};
}

// The same with categories joined by '/'.
inline constexpr auto lutPropertiesTree = lutPropertiesTreeUnder("Lookup Table/Applet Properties");

// The lookup table's files and the processing values it is computed from, with the largest gain.
constexpr std::array<TreeRow, 6> lutFilesProcessingTreeWithGainMax(double gainMax) {
    return {{
        textNode("Lookup Table", "Load File", fg::FG_LUT_CUSTOM_FILE, "*.lut", 7, 1, ""),
        textNode("Lookup Table", "Save File", fg::FG_LUT_SAVE_FILE, "*.lut", 7, 1, ""),
        doubleNode("Processing", "Offset", fg::FG_PROCESSING_OFFSET, -1.0, 1.0, std::numeric_limits<double>::epsilon(), 7, 1, ""),
        doubleNode("Processing", "Gain", fg::FG_PROCESSING_GAIN, 0.0, gainMax, std::numeric_limits<double>::epsilon(), 7, 1, ""),
        doubleNode("Processing", "Gamma", fg::FG_PROCESSING_GAMMA, -1000.0, 1000.0, std::numeric_limits<double>::epsilon(), 7, 1, ""),
        enumNode("Processing", "Invert", fg::FG_PROCESSING_INVERT, onOffEntries, 7, 1, ""),
    }};
}

// The same for 8-bit tables: gains up to 256.
inline constexpr auto lutFilesProcessingTree = lutFilesProcessingTreeWithGainMax(256.0);

// The processing curve.
inline constexpr DefaultRow processingLutDefaults[] = {
    intDefault(fg::FG_LUT_TYPE, 3),  // LUT_TYPE_PROCESSING
};
// clang-format on

#undef TARV_KIT_KEY

}  // namespace tarv::kit::rows
