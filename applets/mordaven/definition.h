// Mordaven: the gray area-scan applet for one camera on four CoaXPress links, 12 bits per pixel, with a
// 4096-entry lookup table and gray output of 8, 12 and 16 bits whose paths the hardware applet reports at
// start-up. Its tables and components are the kit's single-camera area-scan set
// (tarv/kit/single_camera_area/); Mordaven adds its constants and its own tables (tables/).
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::mordaven {

constexpr char kHardwareAppletFile[] = "Mordaven.hap";

const kit::AppletDefinition& definition();

// The constants the set's components are configured from.
const kit::single_camera_area::Applet& constants();

}  // namespace tarv::mordaven
