#include <tarv/platform/platform.h>

#include "platform_internal.h"

namespace tarv::platform {

std::string stemOf(const std::string& fileName) {
    std::size_t dot = fileName.rfind('.');
    // A leading dot starts a hidden name, not an extension.
    if (dot == std::string::npos || dot == 0) return fileName;
    return fileName.substr(0, dot);
}

std::string joinPath(const std::string& directory, const std::string& fileName) {
    if (directory.empty()) return fileName;
    bool directoryEnds = isPathSeparator(directory.back());
    bool fileStarts = !fileName.empty() && isPathSeparator(fileName.front());
    if (directoryEnds && fileStarts) return directory + fileName.substr(1);
    if (directoryEnds || fileStarts) return directory + fileName;
    return directory + kPathSeparator + fileName;
}

std::string folderOf(const std::string& path) {
    for (std::size_t i = path.size(); i > 0; --i)
        if (isPathSeparator(path[i - 1])) return path.substr(0, i);
    // "C:name" is a name in the current folder of drive C.
    const bool windows = isPathSeparator('\\');
    if (windows && path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
    return {};
}

}  // namespace tarv::platform
