#include "tarv/kit/rgb_line_scan/definition.h"

#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::kit::rgb_line_scan {

const OutputFormatConfig& outputFormatConfig() {
    static const OutputFormatConfig config = outputFormat(pixelFormatRgb8Entries, cxpTriggerPacketModeEntries,
                                                          colorFormatEntries, bitAlignmentEntries);
    return config;
}

AppletDefinition defineApplet(const AppletFacts& facts, const Applet& applet, Table<TreeRow> tree,
                              Table<ComponentEntry> components) {
    AppletTables tables;
    tables.registers = applet.registers;
    tables.parameters = parameterRegistry;
    tables.eventAliases = Table<EventAliasRow>(rows::twoCameraOverflowEventAliases,
                                               static_cast<std::size_t>(applet.identity.portCount));
    tables.cache = cacheStartValues;
    tables.tree = tree;
    tables.dispatch = dispatchRows;
    tables.info = applet.info;
    tables.enumerations = enumerationTables;
    tables.defaults = defaultRows;
    tables.configKeys = configKeys;
    AppletDefinition d = kit::defineApplet(facts, tables, components);
    d.treeCategorySeparator = rows::kLineScanCategorySeparator;
    return d;
}

}  // namespace tarv::kit::rgb_line_scan
