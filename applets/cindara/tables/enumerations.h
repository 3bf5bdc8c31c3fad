// Cindara's enumerations: the kit's shared tables.
#pragma once

#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"

namespace tarv::cindara {

// FG_AREATRIGGERMODE: port 0 uses areaTriggerModeEntries, port 1 the table with "Synchronized" (it can
// follow port 0's trigger).

// Every table whose FG names Info answers by value.
extern const kit::EnumerationTable enumerationTables[22];

}  // namespace tarv::cindara
