#include <tarv/platform/platform.h>

#include <windows.h>

#include <vector>

#include "../common/platform_internal.h"

namespace tarv::platform {

const char kPathSeparator = '\\';

bool isPathSeparator(char c) {
    return c == '/' || c == '\\';
}

std::optional<ModulePath> modulePathOf(const void* addressInModule) {
    HMODULE module = nullptr;
    if (addressInModule == nullptr || !GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                                              GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                                          static_cast<LPCSTR>(addressInModule), &module))
        return std::nullopt;
    // The path as the module was loaded (not resolved through links); the buffer grows for long paths
    // until the name fits.
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        DWORD length = GetModuleFileNameA(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return std::nullopt;
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        if (buffer.size() >= 32768) return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
    std::string path(buffer.begin(), buffer.end());
    std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos || separator + 1 == path.size()) return std::nullopt;
    ModulePath result;
    // A root directory keeps its separator ("C:\"), as "/" does on Linux.
    bool root = separator == 0 || (separator == 2 && path[1] == ':');
    result.directory = path.substr(0, root ? separator + 1 : separator);
    result.fileName = path.substr(separator + 1);
    return result;
}

}  // namespace tarv::platform
