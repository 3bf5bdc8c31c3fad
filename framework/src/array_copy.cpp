#include "tarv/framework/array_copy.h"

#include <cstring>

#include "tarv/abi/value_types.h"

namespace tarv::framework {

namespace {

// Width in bytes of a block element; 0 for an element type that copies nothing.
std::size_t elementBytes(std::int32_t elementType) {
    switch (elementType) {
        case BLOCK_ELEMENT_INT32:
        case BLOCK_ELEMENT_UINT32:
            return 4;
        case BLOCK_ELEMENT_INT64:
        case BLOCK_ELEMENT_UINT64:
        case BLOCK_ELEMENT_DOUBLE:
            return 8;
        default:
            return 0;
    }
}

// first < n && count <= n - first, without wrap-around (an empty copy at n is allowed).
bool fits(std::size_t first, std::size_t count, std::size_t length) {
    return first <= length && count <= length - first;
}

// Byte range of a block inside the applet's array, or false when it does not fit (or nothing to copy).
bool blockRange(std::size_t arrayBytes, const BlockAccess& record, std::size_t& offset, std::size_t& bytes) {
    const std::size_t width = elementBytes(record.elementType);
    offset = 0;
    bytes = 0;
    if (width == 0) return true;
    if (record.count > 0 && record.values == nullptr) return false;
    if (!fits(record.firstIndex, record.count, arrayBytes / width)) return false;
    offset = std::size_t{record.firstIndex} * width;
    bytes = std::size_t{record.count} * width;
    return true;
}

}  // namespace

bool storeElement32(std::uint32_t* array, std::size_t length, const ElementAccess32* record) {
    if (record == nullptr || record->index >= length) return false;
    array[record->index] = record->value;
    return true;
}

bool loadElement32(const std::uint32_t* array, std::size_t length, ElementAccess32* record) {
    if (record == nullptr || record->index >= length) return false;
    record->value = array[record->index];
    return true;
}

bool storeBlock(void* array, std::size_t arrayBytes, const BlockAccess* record) {
    std::size_t offset = 0;
    std::size_t bytes = 0;
    if (record == nullptr || !blockRange(arrayBytes, *record, offset, bytes)) return false;
    if (bytes > 0) std::memcpy(static_cast<unsigned char*>(array) + offset, record->values, bytes);
    return true;
}

bool loadBlock(const void* array, std::size_t arrayBytes, BlockAccess* record) {
    std::size_t offset = 0;
    std::size_t bytes = 0;
    if (record == nullptr || !blockRange(arrayBytes, *record, offset, bytes)) return false;
    if (bytes > 0) std::memcpy(record->values, static_cast<const unsigned char*>(array) + offset, bytes);
    return true;
}

}  // namespace tarv::framework
