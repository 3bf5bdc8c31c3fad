/*
 * Defines Helmsary's one pixel format, Mono10 as 258, and builds the kit's enumeration tables from
 * it.
 */
#include "tables.h"

namespace tarv::helmsary {

const kit::EnumerationEntry pixelFormatMono10Entries[] = {
    {"Mono10", 258, "Mono10"},
};

// 258 must agree with the FG_PIXELFORMAT start and default values in limits.cpp.
constexpr std::array<kit::EnumerationTable, area::kEnumerationTableCount> enumerationTables =
    area::enumerationTables(pixelFormatMono10Entries);

}  // namespace tarv::helmsary
