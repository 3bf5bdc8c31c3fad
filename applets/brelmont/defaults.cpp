/*
 * Applies Brelmont's default rows to each of the applet's ports, through the kit's defaults engine
 * and one parameter access object.
 */
#include "tables/defaults.h"
#include "configuration.h"
#include "tarv/kit/defaults_engine.h"

namespace tarv::brelmont {

void applyDefaultValues(kit::AppletObject& applet, kit::AppletParameters& parameters) {
    kit::AppletParameterAccess access(applet, parameters);
    kit::applyDefaults(defaultRows, applet.tables().portCount, access);
}

}  // namespace tarv::brelmont
