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
    static const kit::AppletDefinition definition = kit::defineApplet(
        {"Dovrakel", "2.4", kPortCount, kHardwareAppletFile, kit::SettingsKeys::AsWritten},
        {registerList, parameterRegistry, eventAliases, cacheStartValues, treeRows, dispatchRows, infoAnswers,
         enumerationTables, defaultRows, configKeys, configurationClosing},
        components);
    return definition;
}

}  // namespace tarv::dovrakel
