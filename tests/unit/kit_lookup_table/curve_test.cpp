#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tarv/kit/components/lookup_table_curve.h"

namespace tarv::test {
namespace {

struct CurveCase {
    std::string name;
    double gain, gamma, offset;
    std::int32_t invert;
    std::function<std::uint32_t(std::uint32_t)> expected;  // entry i of the 8-bit table
};

std::vector<std::uint32_t> curve(const CurveCase& c) {
    std::vector<std::uint32_t> table(256, 0xDEADBEEF);
    EXPECT_TRUE(
        kit::buildLutGammaTable(table.data(), table.size(), 8, 8, c.gain, c.gamma, c.offset, c.invert));
    return table;
}

const double kInf = std::numeric_limits<double>::infinity();

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

// Catches a wrong formula, rounding, invert-before-clamp order, and undefined conversions of powers that
// are not finite or do not fit 32 bits (those entries must be 0, inverted or not).
TEST_P(CurveTest, EveryEntryMatches) {
    const CurveCase& c = GetParam();
    const std::vector<std::uint32_t> table = curve(c);
    for (std::uint32_t i = 0; i < 256; ++i) ASSERT_EQ(table[i], c.expected(i)) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveTest,
    ::testing::Values(
        CurveCase{"identity", 1, 1, 0, 0, [](std::uint32_t i) { return i; }},
        CurveCase{"inverted", 1, 1, 0, 1, [](std::uint32_t i) { return 255 - i; }},
        CurveCase{"invert2DoesNotInvert", 1, 1, 0, 2, [](std::uint32_t i) { return i; }},
        CurveCase{"offsetMinusOne", 1, 1, -1, 0, [](std::uint32_t) { return 0u; }},
        CurveCase{"offsetMinusOneInverted", 1, 1, -1, 1, [](std::uint32_t) { return 255u; }},
        // Half the entries below 0: the linear curve's shortcut (all entries in range) must not apply.
        CurveCase{"halfBelowZero", 2, 1, -0.5, 0,
                  [](std::uint32_t i) {
                      const double x = (i / 255.0 - 0.5) * 2;
                      return x < 0 ? 0u : static_cast<std::uint32_t>(x * 255 + 0.5);
                  }},
        CurveCase{"halfBelowZeroInverted", 2, 1, -0.5, 1,
                  [](std::uint32_t i) {
                      const double x = (i / 255.0 - 0.5) * 2;
                      return x < 0 ? 255u : 255u - static_cast<std::uint32_t>(x * 255 + 0.5);
                  }},
        CurveCase{"gainZero", 0, 1, 0, 0, [](std::uint32_t) { return 0u; }},
        CurveCase{"gainZeroInverted", 0, 1, 0, 1, [](std::uint32_t) { return 255u; }},
        CurveCase{"largeGainClamps", 4, 1, 0, 0,
                  [](std::uint32_t i) { return i * 4 >= 255 ? 255u : static_cast<std::uint32_t>(i * 4); }},
        CurveCase{
            "squareRoot", 1, 2, 0, 0,
            [](std::uint32_t i) { return static_cast<std::uint32_t>(std::sqrt(i / 255.0) * 255 + 0.5); }},
        // 1/0 is an infinite exponent: below x = 1 the power is 0, at 1 it is 1.
        CurveCase{"gammaZero", 1, 0, 0, 0, [](std::uint32_t i) { return i == 255 ? 255u : 0u; }},
        CurveCase{"gammaZeroInverted", 1, 0, 0, 1, [](std::uint32_t i) { return i == 255 ? 0u : 255u; }},
        // Above x = 1 an infinite exponent gives an infinite power: 0, also inverted.
        CurveCase{"gammaZeroAboveOneInverted", 2, 0, 0, 1,
                  [](std::uint32_t i) { return i / 255.0 * 2 < 1 ? 255u : 0u; }},
        // x = 0 with a negative exponent is an infinite power: entry 0 is 0, inverted or not.
        CurveCase{"negativeGamma", 1, -1, 0, 0, [](std::uint32_t i) { return i == 0 ? 0u : 255u; }},
        CurveCase{"negativeGammaInverted", 1, -1, 0, 1, [](std::uint32_t) { return 0u; }},
        // x^3 * 255 passes 2^31 - 1 between entries 202 and 203: the fitting ones clamp to 255, the
        // others have no 32-bit value and are 0.
        CurveCase{"productBeyond32Bits", 256, 1.0 / 3.0, 0, 0,
                  [](std::uint32_t i) { return i == 0 || i >= 203 ? 0u : 255u; }}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return info.param.name; });

// Catches an infinite or NaN input leaking into a conversion: the entries are 0 (NaN never compares).
TEST(Curve, NonFiniteInputsGiveZero) {
    for (double bad : {kInf, std::nan("")}) {
        for (std::int32_t invert : {0, 1}) {
            std::vector<std::uint32_t> table(256, 7);
            ASSERT_TRUE(kit::buildLutGammaTable(table.data(), 256, 8, 8, bad, 1, 0, invert));
            EXPECT_EQ(table, std::vector<std::uint32_t>(256, 0)) << bad << " invert " << invert;
        }
    }
}

// Catches a table length that does not follow the widths, the 0/0 of a one-entry table, and writes past a
// short table or through unsupported widths.
TEST(Curve, WidthsAndLengths) {
    std::vector<std::uint32_t> table(1024, 7);
    ASSERT_TRUE(kit::buildLutGammaTable(table.data(), table.size(), 10, 12, 1, 1, 0, 0));
    EXPECT_EQ(table[1023], 4095u);
    EXPECT_EQ(table[0], 0u);

    std::uint32_t single = 7;
    ASSERT_TRUE(kit::buildLutGammaTable(&single, 1, 0, 8, 1, 1, 0, 1));
    EXPECT_EQ(single, 0u);

    std::vector<std::uint32_t> shortTable(255, 7);
    EXPECT_FALSE(kit::buildLutGammaTable(shortTable.data(), shortTable.size(), 8, 8, 1, 1, 0, 0));
    EXPECT_EQ(shortTable[0], 7u);
    EXPECT_FALSE(kit::buildLutGammaTable(table.data(), table.size(), kit::kMaxLutInBits + 1, 8, 1, 1, 0, 0));
    EXPECT_FALSE(kit::buildLutGammaTable(table.data(), table.size(), 8, kit::kMaxLutOutBits + 1, 1, 1, 0, 0));
    EXPECT_FALSE(kit::buildLutGammaTable(nullptr, 256, 8, 8, 1, 1, 0, 0));
}

}  // namespace
}  // namespace tarv::test
