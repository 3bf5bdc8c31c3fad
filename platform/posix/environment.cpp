/*
 * Linux environment and process id services, built on getenv, setenv, unsetenv and getpid.
 */
#include <tarv/platform/platform.h>

#include <unistd.h>

#include <cstdlib>

namespace tarv::platform {

std::optional<std::string> getEnvironment(const char* name) {
    if (name == nullptr) return std::nullopt;
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

bool setEnvironment(const char* name, const std::optional<std::string>& value) {
    if (name == nullptr) return false;
    // setenv with overwrite 1 replaces an existing value and keeps an empty string present but
    // empty; nullopt removes the variable instead.
    return (value ? setenv(name, value->c_str(), 1) : unsetenv(name)) == 0;
}

std::uint32_t processId() {
    return static_cast<std::uint32_t>(getpid());
}

}  // namespace tarv::platform
