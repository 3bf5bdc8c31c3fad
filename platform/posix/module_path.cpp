#include <tarv/platform/platform.h>

#include "../common/platform_internal.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tarv::platform {

const char kPathSeparator = '/';

namespace {

std::string currentDirectory() {
    std::vector<char> buffer(PATH_MAX);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) return {};
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// Makes a path absolute against the current directory and drops "." and empty components. Symbolic links
// are not resolved (the name a library was loaded under selects its settings) and ".." is kept.
std::string absolutePath(const std::string& path) {
    std::string full = !path.empty() && path[0] == '/' ? path : currentDirectory() + "/" + path;
    std::string result;
    std::size_t start = 0;
    while (start <= full.size()) {
        std::size_t end = full.find('/', start);
        if (end == std::string::npos) end = full.size();
        std::string component = full.substr(start, end - start);
        if (!component.empty() && component != ".") result += "/" + component;
        start = end + 1;
    }
    return result.empty() ? "/" : result;
}

std::string executablePath() {
    std::vector<char> buffer(PATH_MAX + 1);
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    return length > 0 ? std::string(buffer.data(), static_cast<std::size_t>(length)) : std::string();
}

}  // namespace

std::optional<ModulePath> modulePathOf(const void* addressInModule) {
    Dl_info info{};
    if (addressInModule == nullptr || dladdr(addressInModule, &info) == 0) return std::nullopt;
    // The main program may be reported under an empty name.
    std::string loaded =
        info.dli_fname != nullptr && info.dli_fname[0] != '\0' ? info.dli_fname : executablePath();
    if (loaded.empty()) return std::nullopt;
    std::string path = absolutePath(loaded);
    std::size_t slash = path.rfind('/');
    ModulePath result;
    result.directory = slash == 0 ? std::string("/") : path.substr(0, slash);
    result.fileName = path.substr(slash + 1);
    if (result.fileName.empty()) return std::nullopt;
    return result;
}

bool isPathSeparator(char c) {
    return c == '/';
}

}  // namespace tarv::platform
