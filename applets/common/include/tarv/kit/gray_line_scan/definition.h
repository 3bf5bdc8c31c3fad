// The gray line-scan applets: one set of tables (tables.h) and one component list, configured by the
// applet's constants and form. An applet folder sets its constants member by member and takes its
// definition from here:
//
//     const Applet farrowin = [] {
//         Applet a;
//         a.identity.typeName = "Farrowin";
//         ...
//         return a;
//     }();
//     const AppletDefinition& definition() { return gray_line_scan::definition<farrowin>(); }
//
// The form is what the applets of the set build differently beside their identity: register list, the width
// grid and buffers, the camera's formats, the gray table and the camera simulator. Without one the applet
// takes the two-camera 12-bit form (twoCameraForm()).
#pragma once

#include <array>
#include <cstdint>

#include "tarv/framework/applet_descriptor.h"
#include "tarv/kit/applet_definition.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/line_scan_trigger.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/gray_line_scan/tables.h"

namespace tarv::kit::gray_line_scan {

struct Form {
    Table<RegisterRow> registers{};  // slot k for row k
    std::int32_t pixelStep = 0;      // of the width and the X offset
    std::uint32_t dramBuffers = 0;   // of a port: each takes the region, the fill level is the fullest one's
    std::uint32_t mirrorMemories = 0;  // of a port's line mirror
    std::int32_t pixelDepth = 0;       // reported by the status values
    // The camera's pixel formats and the output formats, which the tree and Info offer too.
    const OutputFormatConfig* outputFormat = nullptr;
    // One gray table per port; the tree's table node and largest gain and the cached table follow it.
    const LookupTableConfig* lookupTable = nullptr;
    const CameraSimulatorConfig* simulator = nullptr;
};

// The identity of the two-camera form's applets: two ports, "inspect.conf" keys upper-cased, flag bit 0
// skipping the defaults. The applet adds its type name, version and hardware-applet file.
inline AppletIdentity twoCameraIdentity() {
    AppletIdentity identity;
    identity.portCount = 2;
    identity.settingsKeys = SettingsKeys::UpperCased;
    identity.flagBit0 = tarv::framework::FlagBit0Policy::SkipDefaults;
    return identity;
}

// Two cameras; Mono8, Mono10 and Mono12 in through the 12-bit selector (0, 1, 2); gray 16, 8, 10 and 12 bits
// out through the output-format select (0, 1, 2, 3), the bit alignment written as it is; one 4096-entry
// 12-bit table per port; lines in steps of 16 into two DRAM buffers, a line mirror of four memories of
// width / 16 words; a simulator of 12 pixels per 8 ns clock (1.5e9 pixels per second, 1500 MHz);
// "inspect.conf" keys upper-cased and flag bit 0 skipping the defaults.
const Form& twoCameraForm();

// What one gray line-scan applet is beside the shared tables: its identity, its smallest width, its Info
// answers and its form.
struct Applet {
    AppletIdentity identity = twoCameraIdentity();
    std::int32_t minimumWidth = 0;  // a multiple of the form's pixel step
    Table<InfoRow> info{};
    // The tables whose names Info answers by value where they are not all of the enumerations.
    Table<EnumerationTable> infoNames{};
    const Form& (*form)() = twoCameraForm;
};

// Lines from the smallest width to 16384 pixels on the form's grid into its DRAM buffers; the line mirror
// keeps a line in the form's memories.
constexpr RegionOfInterestConfig regionOfInterestConfig(const Form& form, std::int32_t minimumWidth) {
    return lineScanRegionOfInterest(static_cast<std::uint32_t>(minimumWidth),
                                    static_cast<std::uint32_t>(form.pixelStep), form.dramBuffers,
                                    form.mirrorMemories);
}

// Version 3.0 of the hardware applet, the form's pixel depth, four CoaXPress channels on the board; the fill
// level of a port is the fullest of its DRAM buffers.
constexpr StatusValuesConfig statusValuesConfig(const Form& form, const char* hardwareAppletFile) {
    StatusValuesConfig config = version3Status8Bit(hardwareAppletFile, form.dramBuffers);
    config.pixelDepth = form.pixelDepth;
    return config;
}

// A port's tree for the form and the smallest width: the camera's and output's formats, the width grid and
// the table's entries, largest entry and largest gain.
TreeForm treeForm(const Form& form, std::int32_t minimumWidth);

// The definition of an applet of these constants and form: its facts (with the image and icon its library
// embeds), the shared tables, the form's register list, the tree and cached table of the form, its Info
// answers, the overflow event of each port also reported as FG_OVERFLOW_CAM<port>, and the component list.
AppletDefinition defineApplet(const AppletFacts& facts, const Applet& applet, const Form& form,
                              Table<TreeRow> tree, Table<CacheRow> cache,
                              Table<EnumerationTable> enumerations, Table<ComponentEntry> components);

// One definition per applet, made on first use. Start-up after the tree runs the list in order on each
// port (of this list only the camera simulator has a step there: its start values, nothing written); then
// the defaults, port by port.
template <const Applet& applet>
const AppletDefinition& definition() {
    static const Form& form = applet.form();
    static const std::array<TreeRow, kTreeNodeCount> tree = treeRows(treeForm(form, applet.minimumWidth));
    static const std::array<CacheRow, kCacheRowCount> cache =
        cacheRows(std::int32_t{1} << form.lookupTable->inBits);
    static const std::array<EnumerationTable, kEnumerationTableCount> enumerations =
        lineScanEnumerationTables(form.outputFormat->pixelFormats, form.outputFormat->formats);
    static const RegionOfInterestConfig region = regionOfInterestConfig(form, applet.minimumWidth);
    static const StatusValuesConfig status = statusValuesConfig(form, applet.identity.hardwareAppletFile);
    static const ComponentEntry components[] = {
        component<LineScanTrigger>(lineScanTriggerBlock()),
        component<OutputFormat>(*form.outputFormat),
        component<RegionOfInterest>(region),
        component<StatusValues>(status),
        component<CameraSimulator>(*form.simulator),
        component<LookupTable>(*form.lookupTable),
    };
    static const AppletDefinition d =
        defineApplet(factsOf(applet.identity), applet, form, tree, cache, enumerations, components);
    return d;
}

}  // namespace tarv::kit::gray_line_scan
