// What the command table and the command bodies of the shell share: the Info queries they ask and the
// small text helpers of both.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

#include "commands.h"
#include "format.h"

namespace applet_shell {

// Info's answer of the applet's name.
constexpr std::int32_t kInfoName = 4176;
// Info's answer of the applet's number of camera ports (ports are the DMA indexes 0 to count - 1).
constexpr std::int32_t kInfoPortCount = 4608;

inline bool parseNumber(const std::string& text, std::int64_t& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// The command as refusals name it, each word cut to a readable length.
inline std::string joinWords(const Command& command) {
    std::string text;
    for (const std::string& word : command) text += (text.empty() ? "" : " ") + cut(word);
    return text;
}

}  // namespace applet_shell
