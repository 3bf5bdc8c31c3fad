/*
 * Lists the gray output formats with their display names, values and FG names, and builds the
 * applet's enumeration tables from them and the mono pixel formats.
 */
#include "tarv/kit/gray_line_scan/tables.h"

namespace tarv::kit::gray_line_scan {

const EnumerationEntry grayOutputFormatEntries[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 10bit", 21, "FG_GRAY10"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

constexpr std::array<EnumerationTable, kEnumerationTableCount> enumerationTables =
    lineScanEnumerationTables(pixelFormatMonoEntries, grayOutputFormatEntries);

}  // namespace tarv::kit::gray_line_scan
