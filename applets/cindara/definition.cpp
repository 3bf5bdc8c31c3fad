// Cindara.so: two gray area-scan CoaXPress cameras, two links each, 8 bit.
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
#include "tarv/kit/rows/configuration_keys.h"

namespace tarv::cindara {

// Start-up after the tree runs in list order on each port: the simulator's start values, then the shading
// gain normalisation node made read-only (the shading component's place in the list), then the trigger
// channel brought to rest.
const kit::AppletDefinition& definition() {
    static const kit::ComponentEntry components[] = {
        kit::component<kit::OutputFormat>(outputFormatConfig()),
        kit::component<kit::RegionOfInterest>(regionOfInterestConfig()),
        kit::component<kit::StatusValues>(statusValuesConfig()),
        kit::component<kit::CameraSimulator>(cameraSimulatorConfig()),
        kit::component<kit::Shading>(shadingConfig()),
        kit::component<kit::AreaTrigger>(triggerConfig()),
        kit::component<kit::LookupTable>(kit::grayLookupTable8()),
        kit::component<kit::NoiseFilter>(noiseFilterConfig()),
    };
    static const kit::AppletDefinition definition = kit::defineApplet(
        {"Cindara", "2.4", kPortCount, kHardwareAppletFile, kit::SettingsKeys::UpperCased},
        {registerList, parameterRegistry, eventAliases, cacheStartValues, treeRows, dispatchRows, infoAnswers,
         enumerationTables, defaultRows, configKeys, kit::rows::shadingConfigurationClosing},
        components);
    return definition;
}

}  // namespace tarv::cindara
