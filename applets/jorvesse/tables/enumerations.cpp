/*
 * Builds Jorvesse's enumeration tables from the kit's one-entry Mono8 pixel-format and gray format
 * lists.
 */
#include "tables.h"

#include "tarv/kit/shared_enumerations.h"

namespace tarv::jorvesse {

constexpr std::array<kit::EnumerationTable, area::kEnumerationTableCount> enumerationTables =
    area::enumerationTables(kit::pixelFormatMono8Entries, kit::grayFormatEntries);

}  // namespace tarv::jorvesse
