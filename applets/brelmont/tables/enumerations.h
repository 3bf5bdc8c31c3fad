// Brelmont's own enumeration tables (the shared ones are the kit's): the legal values of its enumerated
// parameters. Set handlers accept a value only if a row holds it, the tree lists the rows as entries in row
// order, and Info answers the value of every FG name found in them.
#pragma once

#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"

namespace tarv::brelmont {

extern const kit::EnumerationEntry pixelFormatEntries[1];
extern const kit::EnumerationEntry cxpTriggerPacketModeEntries[2];
extern const kit::EnumerationEntry formatEntries[1];
extern const kit::EnumerationEntry bitAlignmentEntries[2];
extern const kit::EnumerationEntry triggerInSourceEntries[8];
extern const kit::EnumerationEntry triggerOutputSourceEntries[8];
extern const kit::EnumerationEntry pulseGeneratorEntries[2];

// FG_AREATRIGGERMODE: port 0 uses areaTriggerModeEntries, ports 1 to 3 the table with "Synchronized"
// (they can follow port 0's trigger).

// All tables, in the order the applet stores them.
extern const kit::EnumerationTable enumerationTables[21];

}  // namespace tarv::brelmont
