#include <tarv/platform/platform.h>

#include "platform_internal.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace tarv::platform {

namespace {

// The prefix of a decimal integer as the C library reads it: leading blanks, an optional sign, the digits
// up to the first other character. The magnitude saturates at the largest 64-bit unsigned value.
struct DecimalPrefix {
    std::uint64_t magnitude = 0;
    bool negative = false;
    bool saturated = false;
};

bool isCBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

DecimalPrefix readDecimal(const char* text, const char** end) {
    DecimalPrefix prefix;
    const char* position = text;
    if (end != nullptr) *end = text;
    if (text == nullptr) return prefix;
    while (isCBlank(*position)) ++position;
    if (*position == '+' || *position == '-') prefix.negative = *position++ == '-';
    if (!isDigit(*position)) return prefix;
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    for (; isDigit(*position); ++position) {
        auto digit = static_cast<std::uint64_t>(*position - '0');
        if (prefix.magnitude > (kMax - digit) / 10) {
            prefix.saturated = true;
            prefix.magnitude = kMax;
        } else if (!prefix.saturated) {
            prefix.magnitude = prefix.magnitude * 10 + digit;
        }
    }
    if (end != nullptr) *end = position;
    return prefix;
}

// Clamps a prefix into [minimum, maximum] of a signed type whose minimum is -(maximum + 1).
template <typename Signed>
Signed toSigned(const DecimalPrefix& prefix) {
    constexpr auto kMaximum = static_cast<std::uint64_t>(std::numeric_limits<Signed>::max());
    if (prefix.negative) {
        if (prefix.magnitude > kMaximum) return std::numeric_limits<Signed>::min();
        return static_cast<Signed>(-static_cast<std::int64_t>(prefix.magnitude));
    }
    if (prefix.magnitude > kMaximum) return std::numeric_limits<Signed>::max();
    return static_cast<Signed>(prefix.magnitude);
}

template <typename Integer>
std::string toChars(Integer value) {
    char text[32];
    std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

}  // namespace

std::string formatInt(std::int64_t value) {
    return toChars(value);
}

std::string formatUInt64(std::uint64_t value) {
    return toChars(value);
}

std::string formatDouble(double value, int significantDigits) {
    // As printf: a negative precision means the default of 6. Beyond 40 digits a double shows nothing new.
    int precision = significantDigits < 0 ? 6 : (significantDigits > 40 ? 40 : significantDigits);
    char text[128];
    std::to_chars_result result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::general, precision);
    return std::string(text, result.ptr);
}

std::int32_t parseInt32(const char* text, const char** end) {
    return toSigned<std::int32_t>(readDecimal(text, end));
}

std::int64_t parseInt64(const char* text, const char** end) {
    return toSigned<std::int64_t>(readDecimal(text, end));
}

std::uint64_t parseUInt64(const char* text, const char** end) {
    DecimalPrefix prefix = readDecimal(text, end);
    if (prefix.saturated) return std::numeric_limits<std::uint64_t>::max();
    return prefix.negative ? 0 - prefix.magnitude : prefix.magnitude;
}

double parseDouble(const char* text, const char** end) {
    if (end != nullptr) *end = text;
    if (text == nullptr) return 0.0;
    char* parsed = nullptr;
    double value = strtodInCLocale(text, &parsed);
    if (end != nullptr) *end = parsed;
    return value;
}

}  // namespace tarv::platform
