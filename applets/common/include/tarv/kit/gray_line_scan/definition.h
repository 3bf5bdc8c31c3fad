// The gray line-scan applets: one set of tables (tables.h) and one component list, configured by the
// applet's identity. An applet folder names its identity and takes its definition from here:
//
//     const Identity farrowin{"Farrowin", "2.4", "Farrowin.hap", 32, infoAnswers};
//     const AppletDefinition& definition() { return gray_line_scan::definition<farrowin>(); }
#pragma once

#include <cstdint>

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/line_scan_trigger.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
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

// Lines from the smallest width to 16384 pixels in steps of 16 into two DRAM buffers per port; the line
// mirror keeps a line in four memories of width / 16 words.
constexpr RegionOfInterestConfig regionOfInterestConfig(std::int32_t minimumWidth) {
    return lineScanRegionOfInterest(static_cast<std::uint32_t>(minimumWidth), kPixelStep, 2, 4);
}

// Version 3.0 of the hardware applet, 12 bits per pixel, four CoaXPress channels on the board; the fill
// level of a port is the fuller of its two DRAM buffers.
constexpr StatusValuesConfig statusValuesConfig(const char* hardwareAppletFile) {
    StatusValuesConfig config = version3Status8Bit(hardwareAppletFile, 2);
    config.pixelDepth = 12;
    return config;
}

// One gray table of 4096 entries per port, 12 bits in and out, gains up to 4096; files with a "[gray]"
// section of table id 3.
const LookupTableConfig& lookupTableConfig();

// The definition of an applet of this identity: its facts (with the image and icon its library embeds), the
// shared tables, the tree for its smallest width, its Info answers and the component list.
AppletDefinition defineApplet(const AppletFacts& facts, const Identity& identity, Table<TreeRow> tree,
                              Table<ComponentEntry> components);

// One definition per identity, made on first use.

template <const Identity& applet>
const AppletDefinition& definition() {
    static const std::array<TreeRow, kTreeNodeCount> tree = treeRows(applet.minimumWidth);
    static const RegionOfInterestConfig region = regionOfInterestConfig(applet.minimumWidth);
    static const StatusValuesConfig status = statusValuesConfig(applet.hardwareAppletFile);
    // The camera simulator draws 12 pixels per 8 ns clock: 1.5e9 pixels per second, 1500 MHz.
    static const ComponentEntry components[] = {
        component<LineScanTrigger>(lineScanTriggerBlock()),
        component<OutputFormat>(outputFormatConfig()),
        component<RegionOfInterest>(region),
        component<StatusValues>(status),
        component<CameraSimulator>(twelvePixelsPerClockSimulator()),
        component<LookupTable>(lookupTableConfig()),
    };
    static const AppletDefinition d = defineApplet(
        {applet.typeName, applet.version, kPortCount, applet.hardwareAppletFile, SettingsKeys::UpperCased},
        applet, tree, components);
    return d;
}

}  // namespace tarv::kit::gray_line_scan
