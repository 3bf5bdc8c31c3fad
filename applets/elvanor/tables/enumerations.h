// Elvanor's enumeration tables: its RGB pixel format, the line-scan tables and the tables every applet
// shares.
#pragma once

#include <array>

#include "tarv/kit/rows/line_scan_enumerations.h"
#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"

namespace tarv::elvanor {

// FG_PIXELFORMAT: the cameras deliver 8-bit RGB.
extern const kit::EnumerationEntry pixelFormatRgb8Entries[1];

constexpr int kEnumerationTableCount = 22;

// Every table whose FG names Info answers by value.
extern const std::array<kit::EnumerationTable, kEnumerationTableCount> enumerationTables;

}  // namespace tarv::elvanor
