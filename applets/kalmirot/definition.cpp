// Kalmirot.so: one Bayer area-scan CoaXPress camera, four links, 10 bits per colour component.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/components/area_trigger.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/status_values.h"

namespace tarv::kalmirot {
namespace {

// Version 3.0 of the hardware applet, 10 bits per colour component, four CoaXPress channels; the fill
// level is the fuller of the two DRAM buffers.
constexpr kit::StatusValuesConfig kStatus{3, 0, 10, kHardwareAppletFile, 4, 2};

// 20 pixels per 8 ns clock: 2.5e9 pixels per second, reported as 2500 MHz.
const kit::CameraSimulatorConfig kSimulator{20, 2.5e9, 2500.0, {}};

}  // namespace

// Start-up after the tree: the simulator's start values, then the trigger brought to rest.
const kit::AppletDefinition& definition() {
    static const kit::ComponentEntry components[] = {
        kit::component<kit::StatusValues>(kStatus),
        kit::component<kit::CameraSimulator>(kSimulator),
        kit::component<kit::AreaTrigger>(kit::eightOutputTrigger()),
    };
    static const kit::AppletDefinition definition =
        kit::defineApplet({"Kalmirot", "2.4", area::kPortCount, kHardwareAppletFile,
                           kit::SettingsKeys::AsWritten, true, tarv::framework::FlagBit0Policy::Refuse},
                          {registerList,
                           parameterRegistry,
                           area::eventAliases,
                           cacheStartValues,
                           treeRows,
                           dispatchRows,
                           infoAnswers,
                           enumerationTables,
                           defaultRows,
                           configKeys,
                           {}},
                          components);
    return definition;
}

}  // namespace tarv::kalmirot
