/*
 * Builds the gray line-scan applet's definition. outputFormatConfig and lookupTableConfig each
 * build their config once, on the first call, from shared starting entries adjusted for this
 * applet, and return that same object on every later call. defineApplet gathers the applet's fixed
 * tables and the caller's tree into an AppletTables and hands them to kit::defineApplet with the
 * facts and components. It then sets the line-scan tree separator and the identity's info names on
 * the result.
 */
#include "tarv/kit/gray_line_scan/definition.h"

#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::kit::gray_line_scan {

namespace {

// clang-format off
constexpr ValueWord kPixelFormatWords[] = {{257, 0}, {258, 1}, {259, 2}};        // Mono8, Mono10, Mono12
constexpr ValueWord kFormatWords[] = {{1, 0}, {3, 1}, {21, 2}, {22, 3}};  // FG_GRAY16, FG_GRAY, FG_GRAY10, FG_GRAY12
// clang-format on

}  // namespace

const OutputFormatConfig& outputFormatConfig() {
    // A function-local static with a lambda initializer runs once, even under concurrent first
    // calls, so every caller receives a reference to the same config.
    static const OutputFormatConfig config = [] {
        OutputFormatConfig c = outputFormat(pixelFormatMonoEntries, cxpTriggerPacketModeEntries,
                                            grayOutputFormatEntries, bitAlignmentEntries);
        c.pixelFormatWords = kPixelFormatWords;
        c.formatWords = kFormatWords;
        c.writesBitAlignment = true;
        return c;
    }();
    return config;
}

const LookupTableConfig& lookupTableConfig() {
    static const LookupTableConfig config = [] {
        // The config starts from the 8-bit gray table and widens it to 12 input and 12 output
        // bits.
        LookupTableConfig c = grayLookupTable8();
        c.inBits = 12;
        c.outBits = 12;
        c.gainMax = 4096.0;
        return c;
    }();
    return config;
}

AppletDefinition defineApplet(const AppletFacts& facts, const Identity& identity, Table<TreeRow> tree,
                              Table<ComponentEntry> components) {
    AppletTables tables;
    tables.registers = registerList;
    tables.parameters = parameterRegistry;
    // The whole alias array is handed over here, not a part of it cut to the port count.
    tables.eventAliases = rows::twoCameraOverflowEventAliases;
    tables.cache = cacheStartValues;
    tables.tree = tree;
    tables.dispatch = dispatchRows;
    tables.info = identity.info;
    tables.enumerations = enumerationTables;
    tables.defaults = defaultRows;
    tables.configKeys = configKeys;
    // The shared builder runs first, so the separator and info names set afterwards replace
    // whatever it left in those fields.
    AppletDefinition d = kit::defineApplet(facts, tables, components);
    d.treeCategorySeparator = rows::kLineScanCategorySeparator;
    d.infoNames = identity.infoNames;
    return d;
}

}  // namespace tarv::kit::gray_line_scan
