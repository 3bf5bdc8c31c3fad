// Nestrova: the RGB line-scan applet for one camera on four CoaXPress links. Its tables and components are
// the kit's RGB line-scan set (tarv/kit/rgb_line_scan/), as Elvanor's; Nestrova adds its constants
// (definition.cpp), its register list and its Info answers (tables/).
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/rgb_line_scan/definition.h"

namespace tarv::nestrova {

constexpr char kHardwareAppletFile[] = "Nestrova.hap";

const kit::AppletDefinition& definition();
// The constants the set's components are configured from.
const kit::rgb_line_scan::Applet& constants();

}  // namespace tarv::nestrova
