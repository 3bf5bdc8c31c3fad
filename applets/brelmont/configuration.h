// Brelmont's defaults routine and its part of camera configuration files (slots 0 and 1), over its
// defaults and configuration-key tables and the parameters of its applet object.
#pragma once

#include "tarv/framework/config_file_parser.h"
#include "tarv/kit/applet_object.h"
#include "tarv/kit/applet_parameters.h"

namespace tarv::brelmont {

// The 50 defaults on every port, handlers called with the throw flag clear; never fails.
void applyDefaultValues(kit::AppletObject& applet, kit::AppletParameters& parameters);

// The four port sections of a configuration file.
void saveConfigurationKeys(tarv::framework::Fg_ConfigFileParser& parser, kit::AppletObject& applet,
                           kit::AppletParameters& parameters);
bool loadConfigurationKeys(tarv::framework::Fg_ConfigFileParser& parser, kit::AppletObject& applet,
                           kit::AppletParameters& parameters);

}  // namespace tarv::brelmont
