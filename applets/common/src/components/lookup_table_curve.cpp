#include "tarv/kit/components/lookup_table_curve.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace tarv::kit {

namespace {

// An entry before clamping, or nothing when the curve value has no int32 meaning.
bool curveEntry(double x, double gamma, std::int64_t maxOut, std::int64_t& entry) {
    if (x < 0.0) {
        entry = 0;
        return true;
    }
    // x to the power 1 is x exactly: the linear curve (the usual one) needs no pow call per entry.
    const double shaped = gamma == 1.0 ? x : std::pow(x, 1.0 / gamma);
    const double scaled = shaped * static_cast<double>(maxOut) + 0.5;
    if (!std::isfinite(scaled)) return false;
    const double truncated = std::trunc(scaled);
    if (truncated < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        truncated > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    entry = static_cast<std::int64_t>(truncated);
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
    const double maxIn = static_cast<double>(count - 1);
    for (std::uint32_t i = 0; i < count; ++i) {
        const double x = (static_cast<double>(i) / maxIn + offset) * gain;
        std::int64_t entry = 0;
        if (curveEntry(x, gamma, maxOut, entry)) {
            if (invert == 1) entry = maxOut - entry;
            if (entry < 0) entry = 0;
            if (entry > maxOut) entry = maxOut;
        } else {
            entry = 0;
        }
        table[i] = static_cast<std::uint32_t>(entry);
    }
    return true;
}

}  // namespace tarv::kit
