// Cindara's own enumeration table is the shading gain modes; the others are the kit's, among them the
// twelve output sources over four pulse-form generators and the four generators of the output statistics.
#pragma once

#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"

namespace tarv::cindara {

inline constexpr const kit::EnumerationEntry (&triggerOutputSourceEntries)[12] =
    kit::fourGeneratorOutputSourceEntries;
inline constexpr const kit::EnumerationEntry (&pulseGeneratorEntries)[4] = kit::fourPulseGeneratorEntries;
extern const kit::EnumerationEntry gainCorrectionModeEntries[4];

// FG_AREATRIGGERMODE: port 0 uses areaTriggerModeEntries, port 1 the table with "Synchronized" (it can
// follow port 0's trigger).

// Every table whose FG names Info answers by value.
extern const kit::EnumerationTable enumerationTables[22];

}  // namespace tarv::cindara
