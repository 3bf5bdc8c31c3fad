/*
 * Builds Istrevan's enumeration tables from the kit's shared Mono pixel-format list.
 */
#include "tables.h"

namespace tarv::istrevan {

constexpr std::array<kit::EnumerationTable, area::kEnumerationTableCount> enumerationTables =
    area::enumerationTables(kit::pixelFormatMonoEntries);

}  // namespace tarv::istrevan
