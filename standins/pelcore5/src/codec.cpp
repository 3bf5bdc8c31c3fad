/*
 * Converts register values between a caller's buffer and the 64-bit pattern a register stores. The
 * buffer is typed by value type: 1 int32, 2 uint32, 3 int64, 4 uint64, 5 double. The stored
 * pattern is read according to StoreKind. decodeScalar serves writes into storage and encodeScalar
 * serves reads back out, and conversions between integers and doubles saturate.
 */
#include "codec.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "tarv/abi/errors.h"

namespace pelcore5 {
namespace {

// memcpy lets a caller's buffer have any alignment.
template <typename T>
T load(const void* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename T>
void store(void* p, T v) {
    std::memcpy(p, &v, sizeof v);
}

double bitsToDouble(uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

uint64_t doubleToBits(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// Saturating conversion of a finite or non-finite double into [lo, hi] (NaN gives 0).
template <typename T>
T saturate(double d) {
    // The limits are compared as doubles. For uint64_t the maximum rounds up to 2^64, so d >= hi
    // catches every value the cast could not hold. For example, saturate<int32_t>(3e9) gives
    // 2147483647.
    if (std::isnan(d)) return 0;
    constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
    constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
    if (d <= lo) return std::numeric_limits<T>::min();
    if (d >= hi) return std::numeric_limits<T>::max();
    return static_cast<T>(d);
}

}  // namespace

uint64_t callerInteger(const void* value, int32_t type) {
    switch (type) {
        case 1:
            // Type 1 sign-extends, so -1 becomes all 64 bits set. Type 2 zero-extends, and types
            // 3, 4 and any other read 8 bytes.
            return static_cast<uint64_t>(static_cast<int64_t>(load<int32_t>(value)));
        case 2:
            return load<uint32_t>(value);
        default:
            return load<uint64_t>(value);
    }
}

double callerDouble(const void* value) {
    return load<double>(value);
}

int32_t decodeScalar(StoreKind kind, uint64_t mask, const void* value, int32_t type, uint64_t* bits) {
    if (kind == StoreKind::Double) {
        double d = 0;
        switch (type) {
            case 1:
                d = load<int32_t>(value);
                break;
            case 2:
                d = load<uint32_t>(value);
                break;
            case 3:
                d = static_cast<double>(load<int64_t>(value));
                break;
            case 4:
                d = static_cast<double>(load<uint64_t>(value));
                break;
            default:
                d = load<double>(value);
                if (!std::isfinite(d)) return FG_ERR_VALUE_OUT_OF_RANGE;
        }
        *bits = doubleToBits(d);
        return FG_OK;
    }
    uint64_t v = 0;
    if (type == 5) {
        const double d = load<double>(value);
        if (!std::isfinite(d)) return FG_ERR_VALUE_OUT_OF_RANGE;
        // A negative double keeps its two's-complement bits. For example, -2.5 truncates to -2 and
        // becomes 0xFFFFFFFFFFFFFFFE before the mask.
        v = d < 0 ? static_cast<uint64_t>(saturate<int64_t>(d)) : saturate<uint64_t>(d);
    } else {
        v = callerInteger(value, type);
    }
    *bits = v & mask;
    return FG_OK;
}

void encodeScalar(StoreKind kind, uint64_t bits, void* value, int32_t type) {
    if (kind == StoreKind::Double) {
        const double d = bitsToDouble(bits);
        switch (type) {
            case 1:
                return store(value, saturate<int32_t>(d));
            case 2:
                return store(value, saturate<uint32_t>(d));
            case 3:
                return store(value, saturate<int64_t>(d));
            case 4:
                return store(value, saturate<uint64_t>(d));
            default:
                return store(value, d);
        }
    }
    switch (type) {
        case 1:
        case 2:
            // Types 1 and 2 both receive the low 32 bits. Storage with all bits set therefore
            // reads as -1 for type 1 and as 4294967295 for type 2.
            return store(value, static_cast<uint32_t>(bits));
        case 5:
            return store(value, static_cast<double>(bits));
        default:
            return store(value, bits);
    }
}

}  // namespace pelcore5
