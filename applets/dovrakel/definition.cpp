// Dovrakel.so: two Bayer area-scan CoaXPress cameras, two links each, 8 bit.
#include "config.h"
#include "tables/cache.h"
#include "tables/config_keys.h"
#include "tables/defaults.h"
#include "tables/dispatch.h"
#include "tables/enumerations.h"
#include "tables/info.h"
#include "tables/parameters.h"
#include "tables/registers.h"
#include "tables/tree.h"
#include "tarv/kit/components/area_trigger.h"

namespace tarv::dovrakel {

// Start-up after the tree runs in list order on each port: the simulator's start values, the Bayer
// pattern, then the trigger channel brought to rest. The Bayer phase serves the pixel format (after the
// output format, whose binding it replaces).
const kit::AppletDefinition& definition() {
    static const kit::ComponentEntry components[] = {
        kit::component<kit::OutputFormat>(outputFormatConfig()),
        kit::component<kit::RegionOfInterest>(regionOfInterestConfig()),
        kit::component<kit::StatusValues>(statusValuesConfig()),
        kit::component<kit::CameraSimulator>(cameraSimulatorConfig()),
        kit::component<kit::BayerPhase>(bayerPhaseConfig()),
        kit::component<kit::WhiteBalance>(kit::whiteBalanceGains4095()),
        kit::component<kit::LookupTable>(kit::colourLookupTable8()),
        kit::component<kit::AreaTrigger>(triggerConfig()),
    };
    static const kit::AppletDefinition definition = [] {
        kit::AppletDefinition d{};
        d.typeName = "Dovrakel";
        d.version = "2.4";
        d.portCount = kPortCount;
        d.hardwareAppletFile = kHardwareAppletFile;
        d.image = {tarv::embedded::applet_image, tarv::embedded::applet_image_size};
        d.icon = {tarv::embedded::applet_icon, tarv::embedded::applet_icon_size};
        d.flagBit0 = tarv::framework::FlagBit0Policy::SkipDefaults;  // bit 0 of Std_entry's flags skips them
        d.requiresParameterAccess = true;
        d.settingsKeepCase = true;  // "inspect.conf" section and keys compared as written
        d.registers = registerList;
        d.parameters = parameterRegistry;
        d.eventAliases = eventAliases;
        d.cache = cacheStartValues;
        d.tree = treeRows;
        d.dispatch = dispatchRows;
        d.defaults = defaultRows;
        d.configKeys = configKeys;
        d.configurationClosing = configurationClosing;
        d.info = infoAnswers;
        d.enumerations = enumerationTables;
        d.components = components;
        return d;
    }();
    return definition;
}

}  // namespace tarv::dovrakel
