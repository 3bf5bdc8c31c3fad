// Brelmont's enumeration tables: the legal values of its enumerated parameters. Set handlers accept a
// value only if a row holds it, the tree lists the rows as entries in row order, and Info answers the
// value of every FG name found in them.
#ifndef TARV_BRELMONT_TABLES_ENUMERATIONS_H
#define TARV_BRELMONT_TABLES_ENUMERATIONS_H

#include "tarv/kit/tables.h"

namespace tarv::brelmont {

extern const kit::EnumerationEntry pixelFormatEntries[1];
extern const kit::EnumerationEntry cxpTriggerPacketModeEntries[2];
extern const kit::EnumerationEntry formatEntries[1];
extern const kit::EnumerationEntry bitAlignmentEntries[2];
extern const kit::EnumerationEntry cameraSimulatorEnableEntries[2];
extern const kit::EnumerationEntry applyEntries[1];
extern const kit::EnumerationEntry cameraSimulatorPatternEntries[3];
extern const kit::EnumerationEntry onOffEntries[2];
extern const kit::EnumerationEntry cameraSimulatorSelectModeEntries[3];
extern const kit::EnumerationEntry cameraSimulatorTriggerModeEntries[3];
extern const kit::EnumerationEntry lutTypeEntries[2];
extern const kit::EnumerationEntry lutImplementationTypeEntries[2];
extern const kit::EnumerationEntry areaTriggerModeEntries[3];
extern const kit::EnumerationEntry triggerStateEntries[3];
extern const kit::EnumerationEntry yesNoEntries[2];
extern const kit::EnumerationEntry triggerInSourceEntries[8];
extern const kit::EnumerationEntry triggerInPolarityEntries[2];
extern const kit::EnumerationEntry busyFlagEntries[2];
extern const kit::EnumerationEntry triggerOutputSourceEntries[8];
extern const kit::EnumerationEntry pulseGeneratorEntries[2];
extern const kit::EnumerationEntry areaTriggerModeWithSyncEntries[4];

// FG_AREATRIGGERMODE: port 0 uses areaTriggerModeEntries, ports 1 to 3 the table with "Synchronized"
// (they can follow port 0's trigger).

// All tables, in the order the applet stores them.
extern const kit::EnumerationTable enumerationTables[21];

}  // namespace tarv::brelmont

#endif
