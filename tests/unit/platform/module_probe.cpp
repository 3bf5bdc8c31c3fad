// Reports the directory and file name this library was loaded under, as "directory\nfileName".
#include <tarv/platform/platform.h>

#include <cstddef>
#include <cstring>

extern "C" __attribute__((visibility("default"))) int platformProbeOwnPath(char* buffer, std::size_t size) {
    std::optional<tarv::platform::ModulePath> path =
        tarv::platform::modulePathOf(reinterpret_cast<const void*>(&platformProbeOwnPath));
    if (!path || size == 0) return 0;
    std::string text = path->directory + "\n" + path->fileName;
    if (text.size() >= size) return 0;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return 1;
}
