#include <tarv/platform/platform.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace tarv::platform {
namespace {

struct IntegerCase {
    const char* text;
    std::int32_t value;
    std::ptrdiff_t consumed;
};

// Catches departures from the C prefix rules: blanks, sign, stop at the first other character, 0 and no
// consumption without digits, and wrap-around instead of saturation.
TEST(Numbers, ParseInt32FollowsThePrefixRules) {
    const IntegerCase cases[] = {
        {"  +12;", 12, 5},
        {"-5;", -5, 2},
        {"\t\n\v\f\r 7x", 7, 7},
        {"007", 7, 3},
        {"99999999999", 2147483647, 11},
        {"-99999999999", -2147483647 - 1, 12},
        {"2147483647", 2147483647, 10},
        {"2147483648", 2147483647, 10},
        {"-2147483648", -2147483647 - 1, 11},
        {"99999999999999999999999999", 2147483647, 26},
        {"0x1A", 0, 1},
        {"1e3", 1, 1},
        {"abc", 0, 0},
        {"", 0, 0},
        {"  -", 0, 0},
        {"+ 5", 0, 0},
    };
    for (const IntegerCase& c : cases) {
        const char* end = nullptr;
        EXPECT_EQ(parseInt32(c.text, &end), c.value) << '"' << c.text << '"';
        EXPECT_EQ(end - c.text, c.consumed) << '"' << c.text << '"';
    }
    EXPECT_EQ(parseInt32(nullptr), 0);
}

// Catches 64-bit saturation at the wrong bound and strtoull's negation of a '-' value.
TEST(Numbers, ParseSixtyFourBit) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::uint64_t kUMax = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(parseInt64(" -9223372036854775808"), kMin);
    EXPECT_EQ(parseInt64("-9223372036854775809"), kMin);
    EXPECT_EQ(parseInt64("9223372036854775807"), kMax);
    EXPECT_EQ(parseInt64("9223372036854775808"), kMax);
    EXPECT_EQ(parseInt64("-42z"), -42);
    EXPECT_EQ(parseUInt64("18446744073709551615"), kUMax);
    EXPECT_EQ(parseUInt64("18446744073709551616"), kUMax);
    EXPECT_EQ(parseUInt64("184467440737095516150"), kUMax);
    EXPECT_EQ(parseUInt64("-1"), kUMax);
    EXPECT_EQ(parseUInt64("-18446744073709551616"), kUMax);
    EXPECT_EQ(parseUInt64("12345678901234567890;"), 12345678901234567890u);
    const char* text = "x";
    const char* end = nullptr;
    EXPECT_EQ(parseUInt64(text, &end), 0u);
    EXPECT_EQ(end, text);
}

// Catches parsing that stops in the wrong place or does not follow atof.
TEST(Numbers, ParseDoubleAsAtof) {
    const struct {
        const char* text;
        double value;
        std::ptrdiff_t consumed;
    } cases[] = {
        {"0.5", 0.5, 3}, {" -1.25e2;", -125.0, 8}, {".5x", 0.5, 2}, {"1e", 1.0, 1},
        {"0,5", 0.0, 1}, {"abc", 0.0, 0},          {"", 0.0, 0},    {"+3", 3.0, 2},
    };
    for (const auto& c : cases) {
        const char* end = nullptr;
        EXPECT_EQ(parseDouble(c.text, &end), c.value) << '"' << c.text << '"';
        EXPECT_EQ(end - c.text, c.consumed) << '"' << c.text << '"';
    }
    EXPECT_TRUE(std::isinf(parseDouble("1e999")));
}

// Catches a formatting that is not "%.*g" with the requested significant digits.
TEST(Numbers, FormatDoubleWithSignificantDigits) {
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {0.5, 12, "0.5"},
        {1.0 / 3.0, 12, "0.333333333333"},
        {-2.0 / 3.0, 12, "-0.666666666667"},
        {123456789012.0, 12, "123456789012"},
        {1234567890123.0, 12, "1.23456789012e+12"},
        {0.0001, 12, "0.0001"},
        {0.00001, 12, "1e-05"},
        {100.0, 12, "100"},
        {0.0, 12, "0"},
        {2.5, 0, "2"},
        {1.0 / 3.0, -1, "0.333333"},
        {std::numeric_limits<double>::infinity(), 12, "inf"},
        {std::numeric_limits<double>::quiet_NaN(), 12, "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatDouble(c.value, c.digits), c.text) << c.value << '/' << c.digits;
}

// Catches integer formatting with grouping or a wrong range.
TEST(Numbers, FormatIntegers) {
    EXPECT_EQ(formatInt(-1234567), "-1234567");
    EXPECT_EQ(formatInt(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(formatUInt64(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
}

// Runs with a decimal-comma process locale (and restores the previous one).
class DecimalCommaLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, TARV_DECIMAL_COMMA_LOCALE), nullptr)
            << "the " TARV_DECIMAL_COMMA_LOCALE " locale is missing (scripts/install-deps generates it)";
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 0.5);
        ASSERT_STREQ(probe, "0,5") << "the locale does not use a decimal comma";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

  private:
    std::string saved_;
};

// Catches number conversion that follows the process locale (files would get "0,5" and read "0.5" as 0).
TEST_F(DecimalCommaLocale, ConversionsKeepTheCConventions) {
    EXPECT_EQ(formatDouble(0.5, 12), "0.5");
    EXPECT_EQ(formatDouble(1234567.25, 12), "1234567.25");
    EXPECT_EQ(formatInt(1234567), "1234567");
    const char* text = "0.5;";
    const char* end = nullptr;
    EXPECT_EQ(parseDouble(text, &end), 0.5);
    EXPECT_EQ(end, text + 3);
    EXPECT_EQ(parseDouble("0,5"), 0.0);
}

}  // namespace
}  // namespace tarv::platform
