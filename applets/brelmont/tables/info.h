// Brelmont's Info answers: what pelcore5 learns about the applet without an applet object.
#pragma once

#include <array>

#include "tarv/kit/tables.h"

namespace tarv::brelmont {

// One row per query, in ascending query order; queries not listed are unknown. The enumeration name lookup
// reads enumerationTables; the per-port queries take the port count of the register list.
extern const std::array<kit::InfoRow, 35> infoAnswers;

}  // namespace tarv::brelmont
