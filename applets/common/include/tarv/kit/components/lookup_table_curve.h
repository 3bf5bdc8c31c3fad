// The processing curve of a lookup table: offset, gain, gamma and invert turned into 2^inBits entries of
// outBits each. Pure arithmetic, no hardware access.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarv::kit {

// Widths the curve supports: every entry count and every output value fits 32 bits.
constexpr std::uint32_t kMaxLutInBits = 24;
constexpr std::uint32_t kMaxLutOutBits = 31;

// Fills table[0 .. 2^inBits - 1]. Entry i: x = (i / (2^inBits - 1) + offset) * gain; x below 0 gives 0,
// otherwise trunc(pow(x, 1 / gamma) * maxOut + 0.5); invert exactly 1 turns an entry e into maxOut - e;
// then every entry is clamped to 0 .. maxOut (maxOut = 2^outBits - 1). An entry whose power is not finite
// or whose product lies beyond the int32 range (gamma 0 above x = 1, a negative gamma at x = 0, a steep
// curve) is 0, inverted or not. Returns false and writes nothing when the widths are unsupported or the
// table is shorter than 2^inBits.
bool buildLutGammaTable(std::uint32_t* table, std::size_t length, std::uint32_t inBits, std::uint32_t outBits,
                        double gain, double gamma, double offset, std::int32_t invert);

}  // namespace tarv::kit
