// A growing byte buffer for the documents the framework writes (GenApi XML, configuration files): appends
// inline into one allocation that doubles when full, numbers formatted in place in the "C" conventions
// (std::to_chars: no locale, no allocation).
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace tarv::framework {

class TextBuffer {
  public:
    explicit TextBuffer(std::size_t capacity = 0) {
        if (capacity > 0) grow(capacity);
    }
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    void append(std::string_view text) {
        std::memcpy(room(text.size()), text.data(), text.size());
        size_ += text.size();
    }
    void append(char c) {
        *room(1) = c;
        ++size_;
    }
    // "%d" / "%lld" and PRIu64.
    void appendInt(std::int64_t value) { appendNumber(value); }
    void appendUInt(std::uint64_t value) { appendNumber(value); }
    // "%.*g" with the given significant digits (1..40).
    void appendDouble(double value, int significantDigits) {
        if (appendShortDecimal(value, significantDigits)) return;
        char* first = room(kNumberRoom);
        const std::to_chars_result result =
            std::to_chars(first, first + kNumberRoom, value, std::chars_format::general, significantDigits);
        size_ = static_cast<std::size_t>(result.ptr - data_.get());
    }
    // Room for n more bytes, written by the caller and then committed with commit(n).
    char* room(std::size_t n) {
        if (capacity_ - size_ < n) grow(n);
        return data_.get() + size_;
    }
    void commit(std::size_t n) { size_ += n; }
    // Room for n more bytes without a further allocation.
    void reserve(std::size_t n) { room(n); }

    const char* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::string_view view() const { return {data_.get(), size_}; }
    void clear() { size_ = 0; }

  private:
    // The longest number the appenders write: a double of 40 significant digits with sign, point and
    // exponent, or a 64-bit integer.
    static constexpr std::size_t kNumberRoom = 64;

    template <typename Integer>
    void appendNumber(Integer value) {
        char* first = room(kNumberRoom);
        size_ = static_cast<std::size_t>(std::to_chars(first, first + kNumberRoom, value).ptr - data_.get());
    }

    // "%.*g" of a value that is a decimal M / 10^k of at most `digits` (1..15) significant digits but for
    // far less than a step of its last digit (a double near a short decimal, such as 0.1 + 0.2), shown
    // without an exponent (1e-4 <= |value| < 10^digits), and of zero; false for any other value (the
    // general formatting writes it). "%g" rounds such a value to that decimal, since it lies far closer to
    // it than half a step of `digits` digits, and shows it in fixed form without trailing zeros.
    bool appendShortDecimal(double value, int digits) {
        if (digits < 1 || digits > 15) return false;
        if (value == 0) {
            append(std::signbit(value) ? std::string_view("-0") : std::string_view("0"));
            return true;
        }
        const double magnitude = std::fabs(value);
        const double limit = kPowersOfTen[digits];
        if (!(magnitude >= 1e-4 && magnitude < limit)) return false;
        // A hundredth of a step of the last digit, relative to the value: far below the half step at which
        // rounding would give another decimal; up to 13 digits also above the error of the scaling and of
        // the value's binary form (with more, only values that scale to whole numbers exactly pass).
        const double tolerance = 1e-2 / limit;
        // Decimals: at most digits - 1 for the exponent 0, and four more down to the exponent -4.
        for (int decimals = 0; decimals <= digits + 3; ++decimals) {
            const double scaled = magnitude * kPowersOfTen[decimals];
            const double nearest = std::floor(scaled + 0.5);
            if (nearest >= limit) return false;
            if (std::fabs(scaled - nearest) > nearest * tolerance) continue;
            auto mantissa = static_cast<std::uint64_t>(nearest);
            while (decimals > 0 && mantissa % 10 == 0) {
                mantissa /= 10;
                --decimals;
            }
            char text[24];
            const auto length =
                static_cast<int>(std::to_chars(text, text + sizeof text, mantissa).ptr - text);
            char* out = room(length + decimals + 3);
            char* position = out;
            if (value < 0) *position++ = '-';
            if (length > decimals) {
                std::memcpy(position, text, static_cast<std::size_t>(length - decimals));
                position += length - decimals;
                if (decimals > 0) {
                    *position++ = '.';
                    std::memcpy(position, text + length - decimals, static_cast<std::size_t>(decimals));
                    position += decimals;
                }
            } else {
                *position++ = '0';
                *position++ = '.';
                std::memset(position, '0', static_cast<std::size_t>(decimals - length));
                position += decimals - length;
                std::memcpy(position, text, static_cast<std::size_t>(length));
                position += length;
            }
            size_ += static_cast<std::size_t>(position - out);
            return true;
        }
        return false;
    }

    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                              1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

    // At least n more bytes: the capacity doubles (at least 256 bytes), the contents move once.
    void grow(std::size_t n) {
        std::size_t capacity = capacity_ < 128 ? 256 : capacity_ * 2;
        while (capacity - size_ < n) capacity *= 2;
        std::unique_ptr<char[]> data(new char[capacity]);
        if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
        data_ = std::move(data);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace tarv::framework
