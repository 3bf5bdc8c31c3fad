// The symbols a library file exports, read from the file: the .dynsym section of an ELF file on Linux,
// the names of the PE export table on Windows.
#pragma once

#include <string>
#include <vector>

namespace tarv::host {

// Names of the global and weak symbols the ELF64 file at `path` defines in its dynamic symbol table,
// sorted. Empty with a message in `error` when the file cannot be read or is not a 64-bit ELF file.
std::vector<std::string> definedDynamicSymbols(const std::string& path, std::string* error = nullptr);

}  // namespace tarv::host
