// Brelmont: an applet of the kit's multi-camera area-scan set (tarv/kit/multi_camera_area/). Its rows are
// tables/; its definition (definition.cpp) sets its constants and its own components' configurations.
#pragma once

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/multi_camera_area/definition.h"

namespace tarv::brelmont {

constexpr char kHardwareAppletFile[] = "Brelmont.hap";

const kit::AppletDefinition& definition();
// The constants the set's components are configured from.
const kit::multi_camera_area::Applet& constants();

}  // namespace tarv::brelmont
