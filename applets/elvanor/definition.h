// Elvanor: the RGB line-scan applet for two cameras on two CoaXPress links each. Its tables and components
// are the kit's RGB line-scan set (tarv/kit/rgb_line_scan/); Elvanor adds its constants (definition.cpp), its
// register list and its Info answers (tables/).
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/rgb_line_scan/definition.h"

namespace tarv::elvanor {

constexpr char kHardwareAppletFile[] = "Elvanor.hap";

const kit::AppletDefinition& definition();
// The constants the set's components are configured from.
const kit::rgb_line_scan::Applet& constants();

}  // namespace tarv::elvanor
