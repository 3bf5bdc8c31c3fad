/*
 * Decides whether a text or an environment variable means on. Only yes, true, on or 1 count, in
 * any ASCII letter case; surrounding spaces or any other text mean off.
 */
#include "tarv/kit/switch_words.h"

#include <array>

#include "tarv/platform/platform.h"

namespace tarv::kit {

namespace {

// Case folding of the "C" conventions: only ASCII letters change, whatever the process locale says.
char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the text is folded, so every entry in the word list must already be lowercase.
        if (lowerAscii(text[i]) != lowerWord[i]) return false;
    }
    return true;
}

}  // namespace

bool isSwitchOnWord(std::string_view text) {
    static constexpr std::array<std::string_view, 4> kWords{"yes", "true", "on", "1"};
    for (std::string_view word : kWords) {
        if (equalsIgnoringCase(text, word)) return true;
    }
    return false;
}

bool environmentSwitchOn(const char* variable) {
    const std::optional<std::string> value = tarv::platform::getEnvironment(variable);
    // An unset variable is off.
    return value.has_value() && isSwitchOnWord(*value);
}

}  // namespace tarv::kit
