// What each operating-system side provides to the code both sides share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <tarv/platform/platform.h>

namespace tarv::platform {

// strtod in the "C" locale, whatever the process and thread locales are (they are never changed).
double strtodInCLocale(const char* text, char** end);

// True for the separators the platform accepts in paths ('/' everywhere, also '\\' on Windows).
bool isPathSeparator(char c);

// The parts of an fopen reading mode ("r", "rb", "r+", "r+b", "rb+"); false for any other mode.
struct ReadingMode {
    bool update = false;  // written too
    bool text = true;     // line ends translated (Windows)
};
bool parseReadingMode(const char* mode, ReadingMode& out);

// The C runtime descriptor of a regular file of at most maxBytes bytes opened for the mode (Linux:
// without blocking, then fstat-checked); kInvalidFile when refused.
FileDescriptor openRegularFile(const char* path, std::uint64_t maxBytes, const ReadingMode& mode);
// A C stream over the descriptor with the fopen mode; null on failure (the descriptor stays open).
std::FILE* streamOf(FileDescriptor fd, const char* mode);

// Copies of the unitBytes bytes of unit over `bytes` bytes from `to` (the last copy may be cut short).
void fillPattern(unsigned char* to, std::size_t bytes, const unsigned char* unit,
                 std::size_t unitBytes) noexcept;

}  // namespace tarv::platform
