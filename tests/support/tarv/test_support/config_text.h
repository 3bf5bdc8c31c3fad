// Edits of a camera configuration file's text, as the end-to-end tests make them: a value replaced or a
// key removed inside one port's section ("[Port A]" for port 0), and one section's text.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace tarv::test_support {

inline std::string portSectionLine(int port) {
    return std::string("[Port ") + static_cast<char>('A' + port) + "]";
}

// Replaces the first occurrence of `from` after the section line of `port`.
inline std::string replaceInPort(std::string text, int port, const std::string& from, const std::string& to) {
    const std::size_t section = text.find(portSectionLine(port));
    const std::size_t at = text.find(from, section);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Removes the line of `key` that follows the section line of `port`.
inline std::string removeKeyInPort(std::string text, int port, const std::string& key) {
    const std::size_t section = text.find(portSectionLine(port));
    const std::size_t at = text.find("\n" + key + "=", section);
    EXPECT_NE(at, std::string::npos) << key;
    if (at != std::string::npos) text.erase(at + 1, text.find('\n', at + 1) - at);
    return text;
}

// The section of `port`: its section line up to the next section line (or the end); empty without one.
inline std::string portSection(const std::string& text, int port) {
    const std::size_t begin = text.find(portSectionLine(port));
    if (begin == std::string::npos) return {};
    const std::size_t next = text.find("\n[", begin);
    return text.substr(begin, next == std::string::npos ? std::string::npos : next + 1 - begin);
}

}  // namespace tarv::test_support
