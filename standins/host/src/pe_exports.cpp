/*
 * Reads the export table of a 64-bit PE library: its exported ordinals and its exported names,
 * with the names sorted. The file is loaded whole into Image, whose reads answer 0 past the end,
 * so each structure's extent is checked with has before its fields matter. readPeExports walks
 * from the DOS header to the PE header, the PE32+ optional header and its first data directory. It
 * then maps relative virtual addresses to file offsets through the section table. A malformed
 * structure gives nullopt and an error message; a library without an export directory gives empty
 * lists.
 */
#include "tarv/host/pe_exports.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "tarv/platform/platform.h"

namespace tarv::host {
namespace {

// The largest library file read (the applets' are some megabytes).
constexpr std::uint64_t kMaxLibraryBytes = std::uint64_t{256} << 20;

class Image {
  public:
    explicit Image(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
    // Subtracting only after offset <= size avoids the overflow offset + size could hit for huge
    // values read from the file.
    bool has(uint64_t offset, uint64_t size) const {
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    // Little-endian fields; 0 past the end (callers check `has` first where it matters).
    uint32_t u16(uint64_t offset) const {
        return has(offset, 2) ? bytes_[offset] | bytes_[offset + 1] << 8 : 0;
    }
    uint32_t u32(uint64_t offset) const { return has(offset, 4) ? u16(offset) | u16(offset + 2) << 16 : 0; }
    // The zero-terminated text at an offset; nullopt when it runs past the end.
    std::optional<std::string> text(uint64_t offset) const {
        if (!has(offset, 1)) return std::nullopt;
        const auto* start = bytes_.data() + offset;
        const auto* end = std::find(start, bytes_.data() + bytes_.size(), 0);
        // Without a terminator before the image's end the name would run off the file, so the
        // result is nullopt and never a truncated string.
        if (end == bytes_.data() + bytes_.size()) return std::nullopt;
        return std::string(start, end);
    }

  private:
    std::vector<unsigned char> bytes_;
};

std::optional<PeExports> fail(std::string* error, const std::string& path, const char* why) {
    if (error) *error = path + ": " + why;
    return std::nullopt;
}

}  // namespace

std::optional<PeExports> readPeExports(const std::string& path, std::string* error) {
    const std::optional<std::string> content = tarv::platform::readWholeFile(path.c_str(), kMaxLibraryBytes);
    if (!content) return fail(error, path, "cannot be opened (or not a regular file within the bound)");
    Image image(std::vector<unsigned char>(content->begin(), content->end()));
    if (!image.has(0, 64) || image.u16(0) != 0x5a4d)
        return fail(error, path, "not a PE image (no MZ header)");
    // The 32-bit field at 0x3c of the DOS header holds the file offset of the PE signature.
    const uint64_t pe = image.u32(0x3c);
    if (!image.has(pe, 24) || image.u32(pe) != 0x4550) return fail(error, path, "no PE signature");
    // The file header follows the 4-byte signature, so pe + 6 is its section count and pe + 20 the
    // optional header's size.
    const uint32_t sectionCount = image.u16(pe + 6);
    const uint32_t optionalSize = image.u16(pe + 20);
    const uint64_t optional = pe + 24;
    // The optional header must be PE32+ (magic 0x20b) and long enough to hold the data-directory
    // count at +108 and the first directory, the export table's address and size, at +112..+119.
    if (!image.has(optional, optionalSize) || optionalSize < 112 + 8 || image.u16(optional) != 0x20b)
        return fail(error, path, "not a PE32+ image");
    const uint32_t directoryCount = image.u32(optional + 108);
    PeExports result;
    // No data directories, or a zero export address, means nothing is exported, which counts as
    // success with empty lists.
    if (directoryCount == 0) return result;
    const uint32_t exportRva = image.u32(optional + 112);
    if (exportRva == 0) return result;

    // Relative virtual addresses to file offsets through the section table.
    const uint64_t sections = optional + optionalSize;
    if (!image.has(sections, uint64_t{sectionCount} * 40))
        return fail(error, path, "section table cut short");
    // An RVA maps into the section whose raw data covers it. For example, a section at virtual
    // 0x2000 with 0x400 raw bytes at file offset 0x600 maps RVA 0x2010 to 0x610. The rva >=
    // virtualAddress test comes first, so the unsigned subtraction cannot wrap.
    auto offsetOf = [&](uint32_t rva) -> std::optional<uint64_t> {
        for (uint32_t i = 0; i < sectionCount; ++i) {
            const uint64_t s = sections + uint64_t{i} * 40;
            const uint32_t virtualAddress = image.u32(s + 12), rawSize = image.u32(s + 16);
            if (rva >= virtualAddress && rva - virtualAddress < rawSize)
                return uint64_t{image.u32(s + 20)} + (rva - virtualAddress);
        }
        return std::nullopt;
    };

    const std::optional<uint64_t> directory = offsetOf(exportRva);
    if (!directory || !image.has(*directory, 40))
        return fail(error, path, "export directory outside the file");
    const uint32_t base = image.u32(*directory + 16);
    const uint32_t functionCount = image.u32(*directory + 20), nameCount = image.u32(*directory + 24);
    const std::optional<uint64_t> functions = offsetOf(image.u32(*directory + 28));
    if (functionCount > 0 && (!functions || !image.has(*functions, uint64_t{functionCount} * 4)))
        return fail(error, path, "export address table outside the file");
    // Zero slots in the address table are unused, so only filled slots yield an ordinal, counted
    // from the directory's base. With base 1, filled slots 0 and 2 give ordinals 1 and 3.
    for (uint32_t i = 0; i < functionCount; ++i)
        if (image.u32(*functions + uint64_t{i} * 4) != 0) result.ordinals.push_back(base + i);

    const std::optional<uint64_t> names = offsetOf(image.u32(*directory + 32));
    if (nameCount > 0 && (!names || !image.has(*names, uint64_t{nameCount} * 4)))
        return fail(error, path, "export name table outside the file");
    for (uint32_t i = 0; i < nameCount; ++i) {
        const std::optional<uint64_t> at = offsetOf(image.u32(*names + uint64_t{i} * 4));
        std::optional<std::string> name = at ? image.text(*at) : std::nullopt;
        // Each name pointer must map into a section and end with a terminator inside the file, or
        // the whole read fails.
        if (!name) return fail(error, path, "export name outside the file");
        result.names.push_back(std::move(*name));
    }
    std::sort(result.names.begin(), result.names.end());
    return result;
}

}  // namespace tarv::host
