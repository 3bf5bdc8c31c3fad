// On Windows the exports a library defines are the names of its PE export table.
#include "tarv/host/elf_symbols.h"
#include "tarv/host/pe_exports.h"

namespace tarv::host {

std::vector<std::string> definedDynamicSymbols(const std::string& path, std::string* error) {
    std::optional<PeExports> exports = readPeExports(path, error);
    return exports ? exports->names : std::vector<std::string>();
}

}  // namespace tarv::host
