#include <tarv/framework/text_buffer.h>

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using tarv::framework::TextBuffer;

// Catches contents lost or cut when the buffer grows (from empty, by small appends across the doubling,
// by one append larger than the doubling), and room() handing out less than asked.
TEST(TextBuffer, KeepsEverythingAcrossGrowth) {
    TextBuffer buffer;
    EXPECT_EQ(buffer.size(), 0u);
    std::string expected;
    for (int i = 0; i < 1000; ++i) {
        const std::string piece = "k" + std::to_string(i) + "=";
        buffer.append(piece);
        buffer.append(';');
        expected += piece + ";";
    }
    const std::string big(100000, 'b');
    buffer.append(big);
    expected += big;
    char* room = buffer.room(70000);
    ASSERT_GE(buffer.capacity() - buffer.size(), 70000u);
    for (int i = 0; i < 70000; ++i) room[i] = static_cast<char>('a' + i % 26);
    buffer.commit(70000);
    for (int i = 0; i < 70000; ++i) expected += static_cast<char>('a' + i % 26);
    EXPECT_EQ(buffer.view(), expected);
    buffer.clear();
    buffer.append("x");
    EXPECT_EQ(buffer.view(), "x");
}

// Catches numbers that differ from "%d", PRIu64 and "%.12g" in the "C" conventions (also under a
// decimal-comma locale, where one is installed), and a number written over the end of a full buffer.
TEST(TextBuffer, NumbersInTheCConventions) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, TARV_DECIMAL_COMMA_LOCALE);  // where it is installed
    TextBuffer buffer(256);
    buffer.append(std::string(255, '-'));
    buffer.appendInt(std::numeric_limits<std::int64_t>::min());
    buffer.append(' ');
    buffer.appendInt(-7);
    buffer.append(' ');
    buffer.appendUInt(std::numeric_limits<std::uint64_t>::max());
    for (const double value : {1.0 / 3.0, 1e20, 0.048, -2.5e-7, 0.0, 1500.0}) {
        buffer.append(' ');
        buffer.appendDouble(value, 12);
    }
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(buffer.view().substr(255),
              "-9223372036854775808 -7 18446744073709551615 0.333333333333 1e+20 0.048 -2.5e-07 0 1500");
}

namespace {

std::string general(double value, int digits) {
    char text[128];
    return std::string(
        text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr);
}

std::string buffered(double value, int digits) {
    TextBuffer buffer;
    buffer.appendDouble(value, digits);
    return std::string(buffer.view());
}

}  // namespace

// Catches a short-decimal form that differs from the general "%.*g" one: decimals near the bounds of the
// fixed form (1e-4, 10^digits), powers of ten, values a step of the last digit apart, negative zero, and
// many random decimals and bit patterns.
TEST(TextBuffer, DoublesMatchTheGeneralForm) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1e-4,
                                  9.99999999999e-5,
                                  1e-5,
                                  0.1 + 0.2,
                                  1.0 / 3.0,
                                  976562.5,
                                  10.0000256001,
                                  0.048,
                                  1.008,
                                  1500.0,
                                  1e11,
                                  1e12,
                                  999999999999.0,
                                  999999999999.5,
                                  1e12 - 1e-3,
                                  123456789012.0,
                                  0.000123456789012,
                                  0.0001234567890125,
                                  5e-324,
                                  1e300,
                                  -2.5e-7,
                                  65535.99999999999,
                                  std::numeric_limits<double>::infinity(),
                                  std::nan("")};
    for (int exponent = -6; exponent <= 16; ++exponent) {
        const double power = std::pow(10.0, exponent);
        values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, 1e300)});
    }
    std::mt19937_64 random(51);
    for (int i = 0; i < 50000; ++i) {
        const auto mantissa = static_cast<double>(random() % 10000000000000ULL);
        const int decimals = static_cast<int>(random() % 20);
        const double decimal = mantissa / std::pow(10.0, decimals);
        values.push_back(i % 2 == 0 ? decimal : -decimal);
        const std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
    }
    int differences = 0;
    for (const double value : values) {
        for (const int digits : {1, 6, 12, 15}) {
            if (buffered(value, digits) != general(value, digits) && ++differences <= 10)
                ADD_FAILURE() << general(value, 17) << " with " << digits
                              << " digits: " << buffered(value, digits) << " instead of "
                              << general(value, digits);
        }
    }
    EXPECT_EQ(differences, 0);
}
