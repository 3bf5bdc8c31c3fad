#include "tarv/kit/gray_line_scan/definition.h"

#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::kit::gray_line_scan {

const OutputFormatConfig& outputFormatConfig() {
    static const OutputFormatConfig config =
        outputFormat(pixelFormatMonoEntries, cxpTriggerPacketModeEntries, grayOutputFormatEntries,
                     bitAlignmentEntries);
    return config;
}

AppletDefinition defineApplet(const AppletFacts& facts, const Identity& identity, Table<TreeRow> tree,
                              Table<ComponentEntry> components) {
    AppletTables tables;
    tables.registers = registerList;
    tables.parameters = parameterRegistry;
    tables.eventAliases = rows::twoCameraOverflowEventAliases;
    tables.cache = cacheStartValues;
    tables.tree = tree;
    tables.dispatch = dispatchRows;
    tables.info = identity.info;
    tables.enumerations = enumerationTables;
    AppletDefinition d = kit::defineApplet(facts, tables, components);
    d.treeCategorySeparator = rows::kLineScanCategorySeparator;
    d.infoNames = identity.infoNames;
    return d;
}

}  // namespace tarv::kit::gray_line_scan
