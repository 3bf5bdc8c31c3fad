#include "tables.h"

namespace tarv::mordaven {

const kit::EnumerationEntry pixelFormatMono12Entries[] = {
    {"Mono12", 259, "Mono12"},
};

const kit::EnumerationEntry grayFormat12Entries[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 12bit", 22, "FG_GRAY12"},
    {"Gray 16bit", 1, "FG_GRAY16"},
};

// The kit's two alignments and the custom right shift (FG_CUSTOM_BIT_SHIFT_RIGHT).
const kit::EnumerationEntry customBitAlignmentEntries[] = {
    {"Left Aligned", 1, "FG_LEFT_ALIGNED"},
    {"Right Aligned", 0, "FG_RIGHT_ALIGNED"},
    {"Custom Bit Shift", 2, "FG_CUSTOM_BIT_SHIFT_MODE"},
};

namespace {

// The Bayer applets' list with Mordaven's alignments in their place.
constexpr std::array<kit::EnumerationTable, area::kBayerEnumerationTableCount> withCustomAlignment(
    std::array<kit::EnumerationTable, area::kBayerEnumerationTableCount> tables) {
    tables[area::kFormatTable - 1] = customBitAlignmentEntries;
    return tables;
}

}  // namespace

// Info answers the names of every row (PULSEGEN0 to 3 twice: as output and as statistics source).
constexpr std::array<kit::EnumerationTable, area::kBayerEnumerationTableCount> enumerationTables =
    withCustomAlignment(area::bayerEnumerationTables(pixelFormatMono12Entries, grayFormat12Entries));

}  // namespace tarv::mordaven
