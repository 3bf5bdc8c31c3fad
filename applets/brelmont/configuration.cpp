/*
 * Saves and loads Brelmont's port sections of a camera configuration file. Each routine wraps the
 * applet and its parameters in one access object and passes it to the kit's writer or reader,
 * together with the key rows, tree rows and the applet's port count.
 */
#include "configuration.h"

#include "tables/config_keys.h"
#include "tables/tree.h"
#include "tarv/kit/configuration_keys.h"

namespace tarv::brelmont {

namespace {

kit::ConfigurationTables tablesOf(const kit::AppletObject& applet) {
    return {configKeys, treeRows, applet.tables().portCount};
}

}  // namespace

void saveConfigurationKeys(tarv::framework::Fg_ConfigFileParser& parser, kit::AppletObject& applet,
                           kit::AppletParameters& parameters) {
    kit::AppletParameterAccess access(applet, parameters);
    kit::writeConfiguration(parser, tablesOf(applet), access);
}

bool loadConfigurationKeys(tarv::framework::Fg_ConfigFileParser& parser, kit::AppletObject& applet,
                           kit::AppletParameters& parameters) {
    kit::AppletParameterAccess access(applet, parameters);
    // The kit reader's result is returned unchanged.
    return kit::readConfiguration(parser, tablesOf(applet), access);
}

}  // namespace tarv::brelmont
