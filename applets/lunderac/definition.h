// Lunderac: the Bayer area-scan applet for one camera on two CoaXPress links, 12 bits per colour
// component, with white balance and three colour lookup tables. Its tables and components are the kit's
// single-camera area-scan set in its Bayer form (tarv/kit/single_camera_area/); Lunderac adds its constants
// and its own tables (tables/).
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::lunderac {

constexpr char kHardwareAppletFile[] = "Lunderac.hap";

const kit::AppletDefinition& definition();

// The constants the set's components are configured from.
const kit::single_camera_area::Applet& constants();

}  // namespace tarv::lunderac
