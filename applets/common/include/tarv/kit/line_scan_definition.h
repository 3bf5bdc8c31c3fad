// The definition both line-scan families (gray_line_scan, rgb_line_scan) build from an applet's facts,
// tables and component list: each port's overflow event also reported as FG_OVERFLOW_CAM<port>, and tree
// paths joined with " > " (the line-scan category names hold '/').
#pragma once

#include "tarv/kit/applet_definition.h"

namespace tarv::kit {

// The tables hold everything but the event aliases, which follow the port count. infoNames: the tables whose
// FG names Info answers by value where they are not all of the enumerations (empty: the enumerations).
AppletDefinition defineLineScanApplet(const AppletFacts& facts, AppletTables tables,
                                      Table<ComponentEntry> components,
                                      Table<EnumerationTable> infoNames = {});

}  // namespace tarv::kit
