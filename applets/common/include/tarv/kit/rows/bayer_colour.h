// The rows of the Bayer applets' colour stages, kept once for every table kind: the three colour lookup
// tables (one operation, the colour as instance: red 0, green 1, blue 2) and the white balance of the Bayer
// stage, listed green, red, blue. Entries per table are the applet's (2^bits of its image path).
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit::rows {

// clang-format off
inline constexpr ParameterRow colourLutValueParameters[] = {
    {"FG_LUT_VALUE_RED", fg::FG_LUT_VALUE_RED, "Field with red LUT Values."},
    {"FG_LUT_VALUE_GREEN", fg::FG_LUT_VALUE_GREEN, "Field with green LUT Values."},
    {"FG_LUT_VALUE_BLUE", fg::FG_LUT_VALUE_BLUE, "Field with blue LUT Values."},
};

inline constexpr ParameterRow bayerWhiteBalanceParameters[] = {
    {"FG_SCALINGFACTOR_GREEN", fg::FG_SCALINGFACTOR_GREEN, "Green gain of the Bayer white balancing."},
    {"FG_SCALINGFACTOR_RED", fg::FG_SCALINGFACTOR_RED, "Red gain of the Bayer white balancing."},
    {"FG_SCALINGFACTOR_BLUE", fg::FG_SCALINGFACTOR_BLUE, "Blue gain of the Bayer white balancing."},
};

// One element or a block of a colour's table, by value type.
inline constexpr DispatchRow colourLutValueDispatch[] = {
    {fg::FG_LUT_VALUE_RED, ValueForm::Pointer, DispatchRoute::ByValueType, DispatchRoute::ByValueType, Operation::LutValue, 0},
    {fg::FG_LUT_VALUE_GREEN, ValueForm::Pointer, DispatchRoute::ByValueType, DispatchRoute::ByValueType, Operation::LutValue, 1},
    {fg::FG_LUT_VALUE_BLUE, ValueForm::Pointer, DispatchRoute::ByValueType, DispatchRoute::ByValueType, Operation::LutValue, 2},
};

inline constexpr DispatchRow bayerWhiteBalanceDispatch[] = {
    {fg::FG_SCALINGFACTOR_GREEN, ValueForm::Double, DispatchRoute::Handler, DispatchRoute::Handler, Operation::WhiteBalanceGain, 1},
    {fg::FG_SCALINGFACTOR_RED, ValueForm::Double, DispatchRoute::Handler, DispatchRoute::Handler, Operation::WhiteBalanceGain, 0},
    {fg::FG_SCALINGFACTOR_BLUE, ValueForm::Double, DispatchRoute::Handler, DispatchRoute::Handler, Operation::WhiteBalanceGain, 2},
};

// Gains with ten fraction bits, below 4.
inline constexpr TreeRow bayerWhiteBalanceTree[] = {
    doubleNode("White Balance", "Green Gain", fg::FG_SCALINGFACTOR_GREEN, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
    doubleNode("White Balance", "Red Gain", fg::FG_SCALINGFACTOR_RED, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
    doubleNode("White Balance", "Blue Gain", fg::FG_SCALINGFACTOR_BLUE, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
};

inline constexpr CacheRow bayerWhiteBalanceCache[] = {
    {fg::FG_SCALINGFACTOR_GREEN, CacheForm::Double, 1, 1.0},
    {fg::FG_SCALINGFACTOR_RED, CacheForm::Double, 1, 1.0},
    {fg::FG_SCALINGFACTOR_BLUE, CacheForm::Double, 1, 1.0},
};

// The gains saved from the cache and applied by their handlers.
inline constexpr ConfigKeyRow bayerWhiteBalanceKeys[] = {
    cachedDouble("FG_SCALINGFACTOR_GREEN", fg::FG_SCALINGFACTOR_GREEN),
    cachedDouble("FG_SCALINGFACTOR_RED", fg::FG_SCALINGFACTOR_RED),
    cachedDouble("FG_SCALINGFACTOR_BLUE", fg::FG_SCALINGFACTOR_BLUE),
};

// The defaults after the image selector: the processing curve in all three tables, white balance at unity.
inline constexpr DefaultRow bayerColourDefaults[] = {
    intDefault(fg::FG_LUT_TYPE, 3),  // LUT_TYPE_PROCESSING
    doubleDefault(fg::FG_SCALINGFACTOR_GREEN, 1.0),
    doubleDefault(fg::FG_SCALINGFACTOR_RED, 1.0),
    doubleDefault(fg::FG_SCALINGFACTOR_BLUE, 1.0),
};
// clang-format on

// The three tables of `entries` elements, values 0 .. entries - 1.
constexpr std::array<TreeRow, 3> colourLutValueTree(std::int32_t entries) {
    // clang-format off
    return {{
        intArrayNode("Lookup Table", "Red LUT Values", fg::FG_LUT_VALUE_RED, entries, 0, entries - 1, 1, 7, 1, ""),
        intArrayNode("Lookup Table", "Green LUT Values", fg::FG_LUT_VALUE_GREEN, entries, 0, entries - 1, 1, 7, 1, ""),
        intArrayNode("Lookup Table", "Blue LUT Values", fg::FG_LUT_VALUE_BLUE, entries, 0, entries - 1, 1, 7, 1, ""),
    }};
    // clang-format on
}

// The table type (the processing curve) and the three tables of `entries` zeros.
constexpr std::array<CacheRow, 4> colourLutTypeValuesCache(std::int32_t entries) {
    return {{
        {fg::FG_LUT_TYPE, CacheForm::Int32, 1, 3},
        {fg::FG_LUT_VALUE_RED, CacheForm::UInt32Array, entries, 0},
        {fg::FG_LUT_VALUE_GREEN, CacheForm::UInt32Array, entries, 0},
        {fg::FG_LUT_VALUE_BLUE, CacheForm::UInt32Array, entries, 0},
    }};
}

}  // namespace tarv::kit::rows
