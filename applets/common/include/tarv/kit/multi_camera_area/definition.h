// The multi-camera area-scan applets: two or four CoaXPress cameras, each with its own processing path and
// its port of the shared trigger. Their shared rows are tables.h; their component list is one, configured
// by the applet's constants. An applet folder gives its tables and its constants, set member by member,
// and takes its definition from here:
//
//     const Applet cindara = [] {
//         Applet a;
//         a.identity.typeName = "Cindara";
//         ...
//         a.imagePath = kShading;
//         return a;
//     }();
//     const AppletDefinition& definition() { return multi_camera_area::definition<cindara>(); }
#pragma once

#include <vector>

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/components/area_trigger.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/camera_simulator_math.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/components/trigger_context.h"
#include "tarv/kit/multi_camera_area/tables.h"

namespace tarv::kit::multi_camera_area {

// What one applet of the set is: its identity, its tables, the configurations of the set's components and
// the components of its own image path. Every configuration has static storage. Without its own, an
// applet takes the area trigger of four pulse-form generators and four outputs and the simulator of 12
// pixels per 8 ns clock.
struct Applet {
    AppletIdentity identity;
    AppletTables tables;
    const OutputFormatConfig* outputFormat = nullptr;
    const RegionOfInterestConfig* regionOfInterest = nullptr;
    const TriggerConfig* trigger = &fourGeneratorTrigger();
    const CameraSimulatorConfig* simulator = &twelvePixelsPerClockSimulator();
    // The applet's image-path components: the ones before the trigger, then the ones after it.
    Table<ComponentEntry> beforeTrigger{};
    Table<ComponentEntry> afterTrigger{};
};

// The set's frame buffer from the applet's smallest region, with its shading windows where it has them.
constexpr RegionOfInterestConfig regionOfInterest(SmallestRegion smallest,
                                                  Table<ShadingWindow> shadingWindows = {}) {
    return frameBufferRegionOfInterest(static_cast<std::uint32_t>(smallest.width),
                                       static_cast<std::uint32_t>(smallest.height), shadingWindows);
}

// The list: the output format, the region, the status values (version 3.0 of the hardware applet, 8 bits
// per pixel or colour component, four CoaXPress channels on the board) and the simulator, the applet's
// components before the trigger, the area trigger, then the applet's components after it. Start-up after
// the tree runs the list in order on each port: the simulator's start values first, the trigger channel
// brought to rest at its place.
std::vector<ComponentEntry> componentList(const Applet& applet, const StatusValuesConfig& status);

// One definition per applet, made on first use.
template <const Applet& applet>
const AppletDefinition& definition() {
    static const StatusValuesConfig status = version3Status8Bit(applet.identity.hardwareAppletFile);
    static const std::vector<ComponentEntry> components = componentList(applet, status);
    static const AppletDefinition d =
        defineApplet(factsOf(applet.identity), applet.tables, {components.data(), components.size()});
    return d;
}

}  // namespace tarv::kit::multi_camera_area
