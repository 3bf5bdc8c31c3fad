#include "tarv/kit/components/lookup_table_curve.h"

#include <cmath>
#include <cstdint>

namespace tarv::kit {

namespace {

// Bounds of a double whose truncation fits int32.
constexpr double kBelowInt32 = -2147483649.0;
constexpr double kAboveInt32 = 2147483648.0;

// Entry i of the table for a curve shape(x) (x to the power 1/gamma); see the header for the rules. Written
// without branches on the entry's value.
template <class Shape>
void fillCurve(std::uint32_t* table, std::uint32_t count, double gain, double offset, bool invert,
               std::int64_t maxOut, Shape shape) {
    const double maxIn = static_cast<double>(count - 1);
    const double maxOutValue = static_cast<double>(maxOut);
    for (std::uint32_t i = 0; i < count; ++i) {
        const double x = (static_cast<double>(i) / maxIn + offset) * gain;
        const double scaled = shape(x) * maxOutValue + 0.5;
        // Not finite or no int32 value: 0, inverted or not (NaN fails both comparisons).
        const bool fits = scaled > kBelowInt32 && scaled < kAboveInt32;
        const std::int64_t curve = static_cast<std::int64_t>(fits ? scaled : 0.0);
        const std::int64_t below = x < 0.0 ? 0 : curve;  // x below 0 is entry 0 before invert
        std::int64_t entry = invert ? maxOut - below : below;
        entry = entry < 0 ? 0 : entry;
        entry = entry > maxOut ? maxOut : entry;
        table[i] = static_cast<std::uint32_t>(x < 0.0 || fits ? entry : 0);
    }
}

// The linear curve when every entry is at least 0 before invert and has an int32 value. x and its scaled
// value only grow or only fall with i (each step is a monotonic, correctly rounded operation), so the first
// and the last entry bound all others and the per-entry checks fall away. Returns false, writing nothing,
// when the bounds do not hold.
bool fillLinearInRange(std::uint32_t* table, std::uint32_t count, double gain, double offset, bool invert,
                       std::int64_t maxOut) {
    const double maxIn = static_cast<double>(count - 1);
    const double maxOutValue = static_cast<double>(maxOut);
    const auto xAt = [&](std::uint32_t i) { return (static_cast<double>(i) / maxIn + offset) * gain; };
    const auto scaledOf = [&](double x) { return x * maxOutValue + 0.5; };
    const double first = xAt(0);
    const double last = xAt(count - 1);
    // NaN fails every comparison and takes the general path.
    if (!(first >= 0.0 && last >= 0.0 && scaledOf(first) < kAboveInt32 && scaledOf(last) < kAboveInt32))
        return false;
    const auto top = static_cast<std::int32_t>(maxOut);
    for (std::uint32_t i = 0; i < count; ++i) {
        auto entry = static_cast<std::int32_t>(scaledOf(xAt(i)));
        entry = entry > top ? top : entry;
        table[i] = static_cast<std::uint32_t>(invert ? top - entry : entry);
    }
    return true;
}

}  // namespace

bool buildLutGammaTable(std::uint32_t* table, std::size_t length, std::uint32_t inBits, std::uint32_t outBits,
                        double gain, double gamma, double offset, std::int32_t invert) {
    if (table == nullptr || inBits > kMaxLutInBits || outBits > kMaxLutOutBits) return false;
    const std::uint32_t count = std::uint32_t{1} << inBits;
    if (length < count) return false;
    const std::int64_t maxOut = (std::int64_t{1} << outBits) - 1;
    // A single entry divides 0 by 0: it has no curve value and is 0.
    if (count == 1) {
        table[0] = 0;
        return true;
    }
    // x to the power 1 is x exactly: the linear curve (the usual one) needs no pow call per entry.
    if (gamma == 1.0) {
        if (fillLinearInRange(table, count, gain, offset, invert == 1, maxOut)) return true;
        fillCurve(table, count, gain, offset, invert == 1, maxOut, [](double x) { return x; });
    } else {
        const double exponent = 1.0 / gamma;
        fillCurve(table, count, gain, offset, invert == 1, maxOut,
                  [exponent](double x) { return std::pow(x, exponent); });
    }
    return true;
}

}  // namespace tarv::kit
