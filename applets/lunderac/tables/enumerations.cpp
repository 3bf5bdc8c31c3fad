#include "tables.h"

namespace tarv::lunderac {

// Bits 4 to 7 of a Bayer format give its colour order; the 10- and 12-bit formats are the 8-bit ones plus
// 1 and 2.
const kit::EnumerationEntry pixelFormatBayer12Entries[] = {
    {"BayerGR8", 785, "BayerGR8"}, {"BayerGR10", 786, "BayerGR10"}, {"BayerGR12", 787, "BayerGR12"},
    {"BayerRG8", 801, "BayerRG8"}, {"BayerRG10", 802, "BayerRG10"}, {"BayerRG12", 803, "BayerRG12"},
    {"BayerGB8", 817, "BayerGB8"}, {"BayerGB10", 818, "BayerGB10"}, {"BayerGB12", 819, "BayerGB12"},
    {"BayerBG8", 833, "BayerBG8"}, {"BayerBG10", 834, "BayerBG10"}, {"BayerBG12", 835, "BayerBG12"},
};

// Info answers the names of every row (PULSEGEN0 to 3 twice: as output and as statistics source).
constexpr std::array<kit::EnumerationTable, area::kBayerEnumerationTableCount> enumerationTables =
    area::bayerEnumerationTables(pixelFormatBayer12Entries, area::bayerColourFormatEntries);

}  // namespace tarv::lunderac
