// The value-type code an application passes for a C++ value type.
#pragma once

#include <cstdint>
#include <type_traits>

#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"

namespace tarv::host {

// Maps each C++ type to its value-type code at compile time, using exact type matches. Any other
// type stops the build through the static_assert, whose condition depends on T and so fires only
// when that type is used. Strings have no entry here, so text goes through the char-pointer code
// passed directly by the text wrappers.
template <typename T>
constexpr int32_t valueTypeOf() {
    if constexpr (std::is_same_v<T, int32_t>)
        return FG_PARAM_TYPE_INT32_T;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return FG_PARAM_TYPE_UINT32_T;
    else if constexpr (std::is_same_v<T, int64_t>)
        return FG_PARAM_TYPE_INT64_T;
    else if constexpr (std::is_same_v<T, uint64_t>)
        return FG_PARAM_TYPE_UINT64_T;
    else if constexpr (std::is_same_v<T, double>)
        return FG_PARAM_TYPE_DOUBLE;
    else if constexpr (std::is_same_v<T, BlockAccess>)
        return FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS;
    else if constexpr (std::is_same_v<T, ElementAccess32>)
        return FG_PARAM_TYPE_STRUCT_FIELDPARAMINT;
    else if constexpr (std::is_same_v<T, ElementAccess64>)
        return FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64;
    else
        static_assert(sizeof(T) == 0, "no value type for this C++ type");
}

}  // namespace tarv::host
