// Istrevan: the gray area-scan applet for one camera on two CoaXPress links, 12 bits per pixel, with
// shading correction. Its tables and components are the kit's single-camera area-scan set
// (tarv/kit/single_camera_area/); Istrevan adds its constants and its own tables (tables/).
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::istrevan {

constexpr char kHardwareAppletFile[] = "Istrevan.hap";

const kit::AppletDefinition& definition();

// The constants the set's components are configured from.
const kit::single_camera_area::Applet& constants();

}  // namespace tarv::istrevan
