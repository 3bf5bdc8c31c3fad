// Galdrith: the gray line-scan applet for two cameras on one CoaXPress link each, with widths from 16
// pixels. Everything but its identity, Info answers and smallest width is the kit's gray line-scan set.
#pragma once

#include "tarv/kit/applet_definition.h"

namespace tarv::galdrith {

const kit::AppletDefinition& definition();

}  // namespace tarv::galdrith
