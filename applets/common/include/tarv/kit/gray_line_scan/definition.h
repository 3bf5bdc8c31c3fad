// The gray line-scan applets: one set of tables (tables.h) and one component list, configured by the
// applet's constants and form (form.h). An applet folder sets its constants member by member and takes its
// definition from here:
//
//     const Applet farrowin = [] {
//         Applet a;
//         a.identity.typeName = "Farrowin";
//         ...
//         return a;
//     }();
//     const AppletDefinition& definition() { return gray_line_scan::definition<farrowin>(); }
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
#include "tarv/kit/gray_line_scan/form.h"
#include "tarv/kit/gray_line_scan/tables.h"
#include "tarv/kit/line_scan_definition.h"

namespace tarv::kit::gray_line_scan {

// The identity of the two-camera form's applets: two ports, "inspect.conf" keys upper-cased, flag bit 0
// skipping the defaults. The applet adds its type name, version and hardware-applet file.
inline AppletIdentity twoCameraIdentity() {
    AppletIdentity identity;
    identity.portCount = 2;
    identity.settingsKeys = SettingsKeys::UpperCased;
    identity.flagBit0 = tarv::framework::FlagBit0Policy::SkipDefaults;
    return identity;
}

// What one gray line-scan applet is beside the shared tables: its identity, its smallest width, its Info
// answers and its form (the two-camera 12-bit form unless it has its own).
struct Applet {
    AppletIdentity identity = twoCameraIdentity();
    std::int32_t minimumWidth = 0;  // a multiple of the form's pixel step
    Table<InfoRow> info{};
    // The tables whose names Info answers by value where they are not all of the enumerations.
    Table<EnumerationTable> infoNames{};
    const Form* form = &twoCameraForm();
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

// One definition per applet, made on first use. Start-up after the tree runs the list in order on each
// port (of this list only the camera simulator has a step there: its start values, nothing written); then
// the defaults, port by port.
template <const Applet& applet>
const AppletDefinition& definition() {
    static const Form& form = *applet.form;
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
        defineLineScanApplet(factsOf(applet.identity),
                             tablesOf(form.registers, parameterRegistry, cache, tree, dispatchRows,
                                      applet.info, enumerations, defaultRows, configKeys),
                             components, applet.infoNames);
    return d;
}

}  // namespace tarv::kit::gray_line_scan
