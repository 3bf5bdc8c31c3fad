// Farrowin: the gray line-scan applet for two cameras on two CoaXPress links each. Its tables and components
// are the kit's gray line-scan set (tarv/kit/gray_line_scan/); Farrowin adds its identity and Info answers.
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/gray_line_scan/definition.h"

namespace tarv::farrowin {

constexpr char kHardwareAppletFile[] = "Farrowin.hap";

const kit::AppletDefinition& definition();
// The constants the set's components are configured from.
const kit::gray_line_scan::Applet& constants();

}  // namespace tarv::farrowin
