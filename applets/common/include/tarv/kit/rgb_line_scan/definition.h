// The RGB line-scan applets: one set of tables (tables.h) and one component list, configured by the
// applet's constants. An applet folder gives its constants, register list and Info answers and takes its
// definition from here, its constants set member by member:
//
//     const Applet elvanor = [] {
//         Applet a;
//         a.identity.typeName = "Elvanor";
//         ...
//         return a;
//     }();
//     const AppletDefinition& definition() { return rgb_line_scan::definition<elvanor>(); }
#pragma once

#include <cstdint>

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/line_scan_trigger.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/components/white_balance.h"
#include "tarv/kit/line_scan_definition.h"
#include "tarv/kit/rgb_line_scan/tables.h"

namespace tarv::kit::rgb_line_scan {

// What one RGB line-scan applet is beside the shared tables: its identity (ports, "inspect.conf" and flag
// bit 0 rules), its register list and Info answers, its line grid and buffers and its simulator.
struct Applet {
    AppletIdentity identity;
    Table<RegisterRow> registers{};
    Table<InfoRow> info{};
    std::int32_t minimumWidth = 0;  // of a line; a multiple of pixelStep
    std::int32_t pixelStep = 0;     // of the width and the X offset
    std::uint32_t dramBuffers = 0;  // of a port: each takes the region, the fill level is the fullest one's
    std::uint32_t mirrorMemories = 0;   // of a port's line mirror, width / mirrorMemories words each
    CameraSimulatorConfig simulator{};  // pixels per clock, rate limit, reported pixel frequency
};

// 8-bit RGB in, 24-bit colour out; the timeout is the SDK's own, handed on for the port's DMA channel.
const OutputFormatConfig& outputFormatConfig();

// Lines from the smallest width to 16384 pixels on the applet's grid into its DRAM buffers; the line mirror
// keeps a line in the applet's memories.
constexpr RegionOfInterestConfig regionOfInterestConfig(const Applet& applet) {
    return lineScanRegionOfInterest(static_cast<std::uint32_t>(applet.minimumWidth),
                                    static_cast<std::uint32_t>(applet.pixelStep), applet.dramBuffers,
                                    applet.mirrorMemories);
}

// Version 3.0 of the hardware applet, 8 bits per colour component, four CoaXPress channels on the board;
// the fill level of a port is its fullest DRAM buffer's.
constexpr StatusValuesConfig statusValuesConfig(const Applet& applet) {
    return version3Status8Bit(applet.identity.hardwareAppletFile, applet.dramBuffers);
}

// One definition per applet, made on first use. Start-up after the tree runs the list in order on each port
// (of this list only the camera simulator has a step there: its start values, nothing written); then the
// defaults, port by port. A configuration load has no closing calls: the select mode and the table type
// apply the values stored for them.
template <const Applet& applet>
const AppletDefinition& definition() {
    static const std::array<TreeRow, kTreeNodeCount> tree = treeRows(applet.minimumWidth, applet.pixelStep);
    static const RegionOfInterestConfig region = regionOfInterestConfig(applet);
    static const StatusValuesConfig status = statusValuesConfig(applet);
    // Three 8-bit colour tables of 256 entries with "[red]", "[green]" and "[blue]" file sections; one gain
    // per colour, 0 to 4095 / 1024, handed to the stage as a double.
    static const ComponentEntry components[] = {
        component<LineScanTrigger>(lineScanTriggerBlock()),
        component<OutputFormat>(outputFormatConfig()),
        component<RegionOfInterest>(region),
        component<StatusValues>(status),
        component<CameraSimulator>(applet.simulator),
        component<WhiteBalance>(whiteBalanceGains4095()),
        component<LookupTable>(colourLookupTable8()),
    };
    static const AppletDefinition d =
        defineLineScanApplet(factsOf(applet.identity),
                             tablesOf(applet.registers, parameterRegistry, cacheStartValues, tree,
                                      dispatchRows, applet.info, enumerationTables, defaultRows, configKeys),
                             components);
    return d;
}

}  // namespace tarv::kit::rgb_line_scan
