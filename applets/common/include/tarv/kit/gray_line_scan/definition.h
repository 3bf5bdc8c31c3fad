// The gray line-scan applets: one set of tables (tables.h) and one component list, configured by the
// applet's identity. An applet folder names its identity and takes its definition from here:
//
//     const Identity farrowin{"Farrowin", "2.4", "Farrowin.hap", 32, infoAnswers};
//     const AppletDefinition& definition() { return gray_line_scan::definition<farrowin>(); }
#pragma once

#include <cstdint>

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/gray_line_scan/tables.h"

namespace tarv::kit::gray_line_scan {

// What one gray line-scan applet is beside the shared tables.
struct Identity {
    const char* typeName;  // slot 29
    const char* version;   // slot 30
    const char* hardwareAppletFile;
    std::int32_t minimumWidth;  // a multiple of 16
    Table<InfoRow> info;
    // The tables whose names Info answers by value where they are not all of enumerationTables.
    Table<EnumerationTable> infoNames = {};
};

// Mono8, Mono10 and Mono12 in through the 12-bit selector (0, 1, 2); gray 16, 8, 10 and 12 bits out through
// the output-format select (0, 1, 2, 3); the bit alignment written as it is. The timeout is the SDK's own.
const OutputFormatConfig& outputFormatConfig();

// Version 3.0 of the hardware applet, 12 bits per pixel, four CoaXPress channels on the board.
constexpr StatusValuesConfig statusValuesConfig(const char* hardwareAppletFile) {
    StatusValuesConfig config = version3Status8Bit(hardwareAppletFile);
    config.pixelDepth = 12;
    return config;
}

// The definition of an applet of this identity: its facts (with the image and icon its library embeds), the
// shared tables, the tree for its smallest width, its Info answers and the component list.
AppletDefinition defineApplet(const AppletFacts& facts, const Identity& identity, Table<TreeRow> tree,
                              Table<ComponentEntry> components);

// One definition per identity, made on first use.

template <const Identity& applet>
const AppletDefinition& definition() {
    static const std::array<TreeRow, kTreeNodeCount> tree = treeRows(applet.minimumWidth);
    static const StatusValuesConfig status = statusValuesConfig(applet.hardwareAppletFile);
    static const ComponentEntry components[] = {
        component<OutputFormat>(outputFormatConfig()),
        component<StatusValues>(status),
    };
    static const AppletDefinition d = defineApplet(
        {applet.typeName, applet.version, kPortCount, applet.hardwareAppletFile, SettingsKeys::UpperCased},
        applet, tree, components);
    return d;
}

}  // namespace tarv::kit::gray_line_scan
