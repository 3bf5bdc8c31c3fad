// Elvanor.so: two RGB line-scan CoaXPress cameras, two links each, 24 bits per pixel.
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
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::elvanor {

// Start-up after the tree runs in list order on each port (of this list only the camera simulator has a
// step there: its start values, nothing written); then the defaults, port 0 then port 1. A
// configuration load has no closing calls: the select mode and the table type apply the values stored
// for them.
const kit::AppletDefinition& definition() {
    static const kit::ComponentEntry components[] = {
        kit::component<kit::LineScanTrigger>(lineScanTriggerConfig()),
        kit::component<kit::OutputFormat>(outputFormatConfig()),
        kit::component<kit::RegionOfInterest>(regionOfInterestConfig()),
        kit::component<kit::StatusValues>(statusValuesConfig()),
        kit::component<kit::CameraSimulator>(cameraSimulatorConfig()),
        kit::component<kit::WhiteBalance>(whiteBalanceConfig()),
        kit::component<kit::LookupTable>(lookupTableConfig()),
    };
    static const kit::AppletDefinition definition = [] {
        kit::AppletDefinition d = kit::defineApplet(
            {"Elvanor", "2.4", kPortCount, kHardwareAppletFile, kit::SettingsKeys::UpperCased},
            {registerList, parameterRegistry, eventAliases, cacheStartValues, treeRows, dispatchRows,
             infoAnswers, enumerationTables, defaultRows, configKeys},
            components);
        d.treeCategorySeparator = kit::rows::kLineScanCategorySeparator;
        return d;
    }();
    return definition;
}

}  // namespace tarv::elvanor
