// Brelmont's Info answers: what pelcore5 learns about the applet without an applet object.
#pragma once

#include "tarv/kit/tables.h"

namespace tarv::brelmont {

// One row per query, in ascending query order; queries not listed are unknown. The enumeration name lookup
// reads enumerationTables; the per-port queries take the port count of the register list.
extern const kit::InfoRow infoAnswers[35];

}  // namespace tarv::brelmont
