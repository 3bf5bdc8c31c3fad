#include <tarv/platform/platform.h>

#include <stdlib.h>
#include <windows.h>

#include <vector>

namespace tarv::platform {

std::optional<std::string> getEnvironment(const char* name) {
    if (name == nullptr) return std::nullopt;
    std::vector<char> buffer(256);
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        DWORD length = GetEnvironmentVariableA(name, buffer.data(), static_cast<DWORD>(buffer.size()));
        // 0 is both "absent" and "empty": the error code tells them apart.
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
            return std::string();
        }
        if (length < buffer.size()) return std::string(buffer.data(), length);
        buffer.resize(length);  // the size needed, with the terminator
    }
}

bool setEnvironment(const char* name, const std::optional<std::string>& value) {
    if (name == nullptr) return false;
    // The C runtime's copy first (it cannot hold an empty value: "" removes it there), then the process
    // environment block, which GetEnvironmentVariableA reads.
    _putenv_s(name, value ? value->c_str() : "");
    return SetEnvironmentVariableA(name, value ? value->c_str() : nullptr) != 0;
}

std::uint32_t processId() {
    return GetCurrentProcessId();
}

}  // namespace tarv::platform
