#include "tables.h"

namespace tarv::kalmirot {

// Bits 4 to 7 of a Bayer format give its colour order; 10-bit formats are the 8-bit ones plus 1.
const kit::EnumerationEntry pixelFormatBayer10Entries[] = {
    {"BayerGR8", 785, "BayerGR8"},   {"BayerGR10", 786, "BayerGR10"}, {"BayerRG8", 801, "BayerRG8"},
    {"BayerRG10", 802, "BayerRG10"}, {"BayerGB8", 817, "BayerGB8"},   {"BayerGB10", 818, "BayerGB10"},
    {"BayerBG8", 833, "BayerBG8"},   {"BayerBG10", 834, "BayerBG10"},
};

// Info answers the names of every row (PULSEGEN0 to 3 twice: as output and as statistics source).
constexpr std::array<kit::EnumerationTable, area::kBayerEnumerationTableCount> enumerationTables =
    area::bayerEnumerationTables(pixelFormatBayer10Entries, area::bayerColourFormatEntries);

}  // namespace tarv::kalmirot
