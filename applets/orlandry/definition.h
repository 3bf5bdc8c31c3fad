// Orlandry: the gray line-scan applet for one camera on four CoaXPress links. Its tables and components are
// the kit's gray line-scan set (tarv/kit/gray_line_scan/), as Farrowin's; Orlandry adds its identity, its
// one-camera 8-bit form, its register list and its Info answers.
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/gray_line_scan/definition.h"

namespace tarv::orlandry {

constexpr char kHardwareAppletFile[] = "Orlandry.hap";

const kit::AppletDefinition& definition();
// The constants the set's components are configured from.
const kit::gray_line_scan::Applet& constants();

}  // namespace tarv::orlandry
