/*
 * Defines a line-scan applet from caller-given tables. It cuts the two-camera overflow event
 * aliases to the applet's port count, passes everything to defineApplet, then sets the line-scan
 * tree separator and the given info names on the result.
 */
#include "tarv/kit/line_scan_definition.h"

#include <cstddef>

#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::kit {

AppletDefinition defineLineScanApplet(const AppletFacts& facts, AppletTables tables,
                                      Table<ComponentEntry> components, Table<EnumerationTable> infoNames) {
    tables.eventAliases =
        Table<EventAliasRow>(rows::twoCameraOverflowEventAliases, static_cast<std::size_t>(facts.portCount));
    AppletDefinition d = defineApplet(facts, tables, components);
    d.treeCategorySeparator = rows::kLineScanCategorySeparator;
    d.infoNames = infoNames;
    return d;
}

}  // namespace tarv::kit
