/*
 * Holds the single RGB8 pixel format, value 1025 like the cache's start value, and builds the 22
 * enumeration tables from it and the kit's colour formats.
 */
#include "enumerations.h"

namespace tarv::elvanor {

const kit::EnumerationEntry pixelFormatRgb8Entries[] = {
    {"RGB8", 1025, "RGB8"},
};

constexpr std::array<kit::EnumerationTable, kEnumerationTableCount> enumerationTables =
    kit::lineScanEnumerationTables(pixelFormatRgb8Entries, kit::colorFormatEntries);

}  // namespace tarv::elvanor
