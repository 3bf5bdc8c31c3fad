// The reader rule every file reader of the system goes through: only a regular file within the reader's
// bound is opened, and the open never waits. Each side opens and checks; this part is the same on both.
#include <tarv/platform/platform.h>

#include "platform_internal.h"

namespace tarv::platform {

bool parseReadingMode(const char* mode, ReadingMode& out) {
    if (mode == nullptr) return false;
    const std::string text(mode);
    if (text == "r" || text == "rb" || text == "r+" || text == "r+b" || text == "rb+") {
        out.update = text.find('+') != std::string::npos;
        out.text = text.find('b') == std::string::npos;
        return true;
    }
    return false;
}

FileDescriptor openFileForReading(const char* path, std::uint64_t maxBytes) {
    return openRegularFile(path, maxBytes, ReadingMode{false, false});
}

std::FILE* openStreamForReading(const char* path, std::uint64_t maxBytes, const char* mode) {
    ReadingMode parts;
    if (!parseReadingMode(mode, parts)) return nullptr;
    const FileDescriptor fd = openRegularFile(path, maxBytes, parts);
    if (fd == kInvalidFile) return nullptr;
    std::FILE* stream = streamOf(fd, mode);
    if (stream == nullptr) closeFile(fd);
    return stream;
}

bool canOpenForReading(const char* path, std::uint64_t maxBytes) {
    const FileDescriptor fd = openFileForReading(path, maxBytes);
    return fd != kInvalidFile && closeFile(fd);
}

std::optional<std::string> readWholeFile(const char* path, std::uint64_t maxBytes, bool textMode) {
    std::FILE* stream = openStreamForReading(path, maxBytes, textMode ? "r" : "rb");
    if (stream == nullptr) return std::nullopt;
    std::string content;
    char chunk[65536];
    bool withinBound = true;
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, stream)) > 0;) {
        if (n > maxBytes - content.size()) {
            withinBound = false;
            break;
        }
        content.append(chunk, n);
    }
    const bool readError = std::ferror(stream) != 0;
    std::fclose(stream);
    if (!withinBound || readError) return std::nullopt;
    return content;
}

}  // namespace tarv::platform
