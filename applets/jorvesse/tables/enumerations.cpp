#include "tables.h"

namespace tarv::jorvesse {

const kit::EnumerationEntry pixelFormatMono8Entries[] = {
    {"Mono8", 257, "Mono8"},
};

const kit::EnumerationEntry grayFormat8Entries[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
};

constexpr std::array<kit::EnumerationTable, area::kEnumerationTableCount> enumerationTables =
    area::enumerationTables(pixelFormatMono8Entries, grayFormat8Entries);

}  // namespace tarv::jorvesse
