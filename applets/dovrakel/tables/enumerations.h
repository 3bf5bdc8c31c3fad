// Dovrakel's enumeration tables are all the kit's: Bayer pixel formats and the colour format, the
// trigger's four-generator sources and the tables every applet shares.
#pragma once

#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"

namespace tarv::dovrakel {

// FG_AREATRIGGERMODE: port 0 uses areaTriggerModeEntries, port 1 the table with "Synchronized" (it can
// follow port 0's trigger).

// Every table whose FG names Info answers by value.
extern const kit::EnumerationTable enumerationTables[21];

}  // namespace tarv::dovrakel
