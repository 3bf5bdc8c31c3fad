// Brelmont's own enumeration tables (the shared ones are the kit's): the legal values of its enumerated
// parameters. Set handlers accept a value only if a row holds it, the tree lists the rows as entries in row
// order, and Info answers the value of every FG name found in them.
#pragma once

#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"

namespace tarv::brelmont {

// Mono8 pixels, gray 8-bit output and eight trigger sources: the kit's tables.
inline constexpr const kit::EnumerationEntry (&pixelFormatEntries)[1] = kit::pixelFormatMono8Entries;
inline constexpr const kit::EnumerationEntry (&cxpTriggerPacketModeEntries)[2] =
    kit::cxpTriggerPacketModeEntries;
inline constexpr const kit::EnumerationEntry (&formatEntries)[1] = kit::grayFormatEntries;
inline constexpr const kit::EnumerationEntry (&bitAlignmentEntries)[2] = kit::bitAlignmentEntries;
inline constexpr const kit::EnumerationEntry (&triggerInSourceEntries)[8] = kit::triggerInSourceEntries;
extern const kit::EnumerationEntry triggerOutputSourceEntries[8];
extern const kit::EnumerationEntry pulseGeneratorEntries[2];

// FG_AREATRIGGERMODE: port 0 uses areaTriggerModeEntries, ports 1 to 3 the table with "Synchronized"
// (they can follow port 0's trigger).

// All tables, in the order the applet stores them.
extern const kit::EnumerationTable enumerationTables[21];

}  // namespace tarv::brelmont
