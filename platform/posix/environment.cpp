#include <tarv/platform/platform.h>

#include <cstdlib>

namespace tarv::platform {

std::optional<std::string> getEnvironment(const char* name) {
    if (name == nullptr) return std::nullopt;
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace tarv::platform
