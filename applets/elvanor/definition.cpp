// Elvanor.so: two RGB line-scan CoaXPress cameras, two links each, 24 bits per pixel.
#include "config.h"
#include "tables/cache.h"
#include "tables/dispatch.h"
#include "tables/enumerations.h"
#include "tables/info.h"
#include "tables/parameters.h"
#include "tables/registers.h"
#include "tables/tree.h"
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::elvanor {

// Start-up after the tree runs in list order on each port. No defaults and no configuration keys yet:
// start-up keeps the constructor's values and a port section saves nothing.
const kit::AppletDefinition& definition() {
    static const kit::ComponentEntry components[] = {
        kit::component<kit::OutputFormat>(outputFormatConfig()),
        kit::component<kit::StatusValues>(statusValuesConfig()),
    };
    static const kit::AppletDefinition definition = [] {
        kit::AppletDefinition d{};
        d.typeName = "Elvanor";
        d.version = "2.4";
        d.portCount = kPortCount;
        d.hardwareAppletFile = kHardwareAppletFile;
        d.image = {tarv::embedded::applet_image, tarv::embedded::applet_image_size};
        d.icon = {tarv::embedded::applet_icon, tarv::embedded::applet_icon_size};
        d.flagBit0 = tarv::framework::FlagBit0Policy::SkipDefaults;  // bit 0 of Std_entry's flags skips them
        d.requiresParameterAccess = true;
        d.settingsKeepCase = false;  // "inspect.conf" section and keys upper-cased
        d.registers = registerList;
        d.parameters = parameterRegistry;
        d.eventAliases = eventAliases;
        d.cache = cacheStartValues;
        d.tree = treeRows;
        d.treeCategorySeparator = kit::rows::kLineScanCategorySeparator;
        d.dispatch = dispatchRows;
        d.info = infoAnswers;
        d.enumerations = enumerationTables;
        d.components = components;
        return d;
    }();
    return definition;
}

}  // namespace tarv::elvanor
