// Copies between the array-access records of array-valued parameters and the applet's own arrays. Each
// operation is given the length of the applet's array and refuses (returns false, copies nothing) a copy
// that would run past it, whatever the caller's indices and element type; the calling handler then
// answers -2070. Block elements are 4 bytes wide for element types 1 and 2 and 8 bytes for 3, 4 and 5,
// counted from the start of the array; other element types copy nothing (and are not refused).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tarv/abi/records.h"

namespace tarv::framework {

bool storeElement32(std::uint32_t* array, std::size_t length, const ElementAccess32* record);
bool loadElement32(const std::uint32_t* array, std::size_t length, ElementAccess32* record);
// The array is arrayBytes long; positions are counted in elements of the record's width.
bool storeBlock(void* array, std::size_t arrayBytes, const BlockAccess* record);
bool loadBlock(const void* array, std::size_t arrayBytes, BlockAccess* record);

template <typename T, std::size_t N>
bool storeBlock(std::array<T, N>& array, const BlockAccess* record) {
    return storeBlock(array.data(), sizeof(T) * N, record);
}
template <typename T, std::size_t N>
bool loadBlock(const std::array<T, N>& array, BlockAccess* record) {
    return loadBlock(array.data(), sizeof(T) * N, record);
}
template <std::size_t N>
bool storeElement32(std::array<std::uint32_t, N>& array, const ElementAccess32* record) {
    return storeElement32(array.data(), N, record);
}
template <std::size_t N>
bool loadElement32(const std::array<std::uint32_t, N>& array, ElementAccess32* record) {
    return loadElement32(array.data(), N, record);
}

}  // namespace tarv::framework
