// Kalmirot: the Bayer area-scan applet for one camera on four CoaXPress links, 10 bits per colour
// component, with white balance and three colour lookup tables. Its folder holds its constants and its own
// tables (tables/); everything else is the kit's.
#pragma once

#include "tarv/kit/applet_definition.h"

namespace tarv::kalmirot {

constexpr char kHardwareAppletFile[] = "Kalmirot.hap";

const kit::AppletDefinition& definition();

}  // namespace tarv::kalmirot
