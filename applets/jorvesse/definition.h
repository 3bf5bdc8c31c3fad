// Jorvesse: the gray area-scan applet for one camera on four CoaXPress links, 8 bits per pixel, with
// shading correction and a median noise filter. Its tables and components are the kit's single-camera
// area-scan set (tarv/kit/single_camera_area/); Jorvesse adds its constants and its own tables (tables/).
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::jorvesse {

constexpr char kHardwareAppletFile[] = "Jorvesse.hap";

const kit::AppletDefinition& definition();

// The constants the set's components are configured from.
const kit::single_camera_area::Applet& constants();

}  // namespace tarv::jorvesse
