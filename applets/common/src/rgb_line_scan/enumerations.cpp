/*
 * Defines the single RGB8 pixel-format entry and builds the line-scan enumeration tables from it
 * and the colour format.
 */
#include "tarv/kit/rgb_line_scan/tables.h"

namespace tarv::kit::rgb_line_scan {

const kit::EnumerationEntry pixelFormatRgb8Entries[] = {
    {"RGB8", 1025, "RGB8"},
};

constexpr std::array<kit::EnumerationTable, kEnumerationTableCount> enumerationTables =
    kit::lineScanEnumerationTables(pixelFormatRgb8Entries, kit::colorFormatEntries);

}  // namespace tarv::kit::rgb_line_scan
