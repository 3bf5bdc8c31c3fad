// Pellucast.so: the board test applet, one port.
#pragma once

#include "tarv/kit/applet_definition.h"

namespace tarv::pellucast {

constexpr char kHardwareAppletFile[] = "Pellucast.hap";

const kit::AppletDefinition& definition();

}  // namespace tarv::pellucast
