// Brelmont.so: four gray area-scan CoaXPress cameras, one link each, 8 bit.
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

namespace tarv::brelmont {

// Start-up after the tree runs in list order on each port: the simulator's start values before the
// trigger channel is brought to rest.
const kit::AppletDefinition& definition() {
    static const kit::ComponentEntry components[] = {
        kit::component<kit::OutputFormat>(outputFormatConfig()),
        kit::component<kit::RegionOfInterest>(regionOfInterestConfig()),
        kit::component<kit::StatusValues>(statusValuesConfig()),
        kit::component<kit::CameraSimulator>(cameraSimulatorConfig()),
        kit::component<kit::AreaTrigger>(triggerConfig()),
        kit::component<kit::LookupTable>(kit::grayLookupTable8()),
    };
    // The "inspect.conf" section is the library's file name as written.
    static const kit::AppletDefinition definition =
        kit::defineApplet({"Brelmont", "2.4", kPortCount, kHardwareAppletFile, kit::SettingsKeys::AsWritten},
                          {registerList, parameterRegistry, eventAliases, cacheStartValues, treeRows,
                           dispatchRows, infoAnswers, enumerationTables, defaultRows, configKeys},
                          components);
    return definition;
}

}  // namespace tarv::brelmont
