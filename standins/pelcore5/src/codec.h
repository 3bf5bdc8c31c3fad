// Moves of values between a caller's variable and a register's stored bits, for the scalar value types
// 1..5. Integers are stored masked to the register width, doubles as their bit pattern.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pelcore5 {

enum class StoreKind { Int, Double, Text };

inline bool isScalarType(int32_t type) {
    return type >= 1 && type <= 5;
}
// Bytes one value of a scalar type occupies in the caller's memory (block elements use the same rule).
inline std::size_t scalarBytes(int32_t type) {
    return type <= 2 ? 4 : 8;
}

// Turns the caller's value of a scalar type into stored bits. 0, or -6000 for a non-finite double.
int32_t decodeScalar(StoreKind kind, uint64_t mask, const void* value, int32_t type, uint64_t* bits);
// Writes stored bits to the caller's variable in a scalar type, moving exactly scalarBytes(type) bytes;
// conversions saturate.
void encodeScalar(StoreKind kind, uint64_t bits, void* value, int32_t type);

// The caller's value of a scalar type as a trace shows it: integers widened (type 1 sign-extended).
uint64_t callerInteger(const void* value, int32_t type);
double callerDouble(const void* value);

}  // namespace pelcore5
