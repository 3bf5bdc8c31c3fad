// Pellucast.so: the board test applet, one port.
#pragma once

#include "tarv/kit/applet_definition.h"

namespace tarv::pellucast {

constexpr const char* kHardwareAppletFile = "Pellucast.hap";

const kit::AppletDefinition& definition();

}  // namespace tarv::pellucast
