/*
 * Lists the defined global and weak dynamic symbols of a 64-bit ELF library, sorted. The file is
 * read into memory whole. Every SHT_DYNSYM section is then walked together with the string table
 * its sh_link names, and each record is copied out through the bounds-checked readAt. A malformed
 * offset ends the walk with an empty list and, when error is non-null, a "<path>: <reason>"
 * message.
 */
#include "tarv/host/elf_symbols.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "tarv/platform/platform.h"

namespace tarv::host {
namespace {

// The largest library file read (the applets' are some megabytes).
constexpr std::uint64_t kMaxLibraryBytes = std::uint64_t{256} << 20;

// Copies a record out of the file image; false when it would reach past the end.
template <typename T>
bool readAt(const std::vector<char>& file, uint64_t offset, T* out) {
    // Testing size - offset only after offset <= size keeps the check free of overflow, since
    // offset + sizeof(T) could wrap for a huge offset taken from a malformed header.
    if (offset > file.size() || sizeof(T) > file.size() - offset) return false;
    std::memcpy(out, file.data() + offset, sizeof(T));
    return true;
}

// A valid library with no dynamic symbols also returns an empty list, so only the message in error
// tells a failure apart from that case.
std::vector<std::string> fail(std::string* error, const std::string& path, const char* why) {
    if (error) *error = path + ": " + why;
    return {};
}

}  // namespace

std::vector<std::string> definedDynamicSymbols(const std::string& path, std::string* error) {
    const std::optional<std::string> content = tarv::platform::readWholeFile(path.c_str(), kMaxLibraryBytes);
    if (!content) return fail(error, path, "cannot be opened (or not a regular file within the bound)");
    const std::vector<char> file(content->begin(), content->end());

    Elf64_Ehdr header;
    if (!readAt(file, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64)
        return fail(error, path, "not a 64-bit ELF file");
    std::vector<std::string> names;
    for (uint32_t i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section, strings;
        if (!readAt(file, header.e_shoff + uint64_t{i} * sizeof section, &section))
            return fail(error, path, "section table out of bounds");
        if (section.sh_type != SHT_DYNSYM) continue;
        if (section.sh_link >= header.e_shnum ||
            !readAt(file, header.e_shoff + uint64_t{section.sh_link} * sizeof strings, &strings) ||
            strings.sh_offset > file.size() || strings.sh_size > file.size() - strings.sh_offset)
            return fail(error, path, "dynamic string table out of bounds");
        // Entry 0 of a symbol table is the reserved null symbol, so the walk starts at 1. A
        // 240-byte table holds 240 / 24 = 10 entries, and indices 1..9 are read.
        for (uint64_t n = 1; n < section.sh_size / sizeof(Elf64_Sym); ++n) {
            Elf64_Sym symbol;
            if (!readAt(file, section.sh_offset + n * sizeof symbol, &symbol))
                return fail(error, path, "dynamic symbol out of bounds");
            const unsigned bind = ELF64_ST_BIND(symbol.st_info);
            // Undefined entries are imports and local binds are invisible to other modules, so
            // both are skipped.
            if (symbol.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
            if (symbol.st_name >= strings.sh_size) return fail(error, path, "symbol name out of bounds");
            const char* name = file.data() + strings.sh_offset + symbol.st_name;
            // strnlen stops at the string table's end, so an unterminated name is cut there
            // instead of read past it.
            names.emplace_back(name, strnlen(name, strings.sh_size - symbol.st_name));
        }
    }
    // Sorted but not deduplicated, so a name present in two symbol tables appears twice.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace tarv::host
