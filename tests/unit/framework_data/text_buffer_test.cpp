#include <tarv/framework/text_buffer.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <string>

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
