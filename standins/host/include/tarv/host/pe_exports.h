// The export table of a PE32+ (64-bit Windows) library file: its named exports and every ordinal it
// exports, read from the file (the library is not loaded).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarv::host {

struct PeExports {
    std::vector<std::string> names;       // exported names, sorted
    std::vector<std::uint32_t> ordinals;  // every exported ordinal (named or not), ascending
};

// nullopt with a message in `error` when the file cannot be read or is not a PE32+ image.
std::optional<PeExports> readPeExports(const std::string& path, std::string* error = nullptr);

}  // namespace tarv::host
