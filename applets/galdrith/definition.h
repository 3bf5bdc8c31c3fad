// Galdrith: the gray line-scan applet for two cameras on one CoaXPress link each, with widths from 16
// pixels. Everything but its identity, Info answers and smallest width is the kit's gray line-scan set.
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/gray_line_scan/definition.h"

namespace tarv::galdrith {

constexpr char kHardwareAppletFile[] = "Galdrith.hap";

const kit::AppletDefinition& definition();
// The constants the set's components are configured from.
const kit::gray_line_scan::Applet& constants();

}  // namespace tarv::galdrith
