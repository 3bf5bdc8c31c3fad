// Kalmirot.so: one Bayer area-scan CoaXPress camera, four links, 10 bits per colour component.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/components/area_trigger.h"
#include "tarv/kit/components/bayer_phase.h"
#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/components/region_of_interest.h"
#include "tarv/kit/components/status_values.h"
#include "tarv/kit/components/white_balance.h"

namespace tarv::kalmirot {
namespace {

// Version 3.0 of the hardware applet, 10 bits per colour component, four CoaXPress channels; the fill
// level is the fuller of the two DRAM buffers.
constexpr kit::StatusValuesConfig kStatus{3, 0, 10, kHardwareAppletFile, 4, 2};

// 20 pixels per 8 ns clock: 2.5e9 pixels per second, reported as 2500 MHz.
const kit::CameraSimulatorConfig kSimulator{20, 2.5e9, 2500.0, {}};

// The region stage cuts regions of 32 x 2 pixels up to 16368 wide with the x offset from the two DRAM
// buffers, which take lines on a 25-pixel grid; the x and y offsets move the Bayer phase.
constexpr kit::RegionOfInterestConfig kRegion = kit::twoDramBufferRegionOfInterest(16368, {25, true});

// The four Bayer orders at 8 and 10 bits; the 10-bit switch of the camera path follows the phase.
constexpr kit::BayerPhaseConfig kBayerPhase{kit::bayerPixelFormats8And10, kit::bayerDepthWords10};

}  // namespace

// Start-up after the tree: the simulator's start values, then the trigger brought to rest.
const kit::AppletDefinition& definition() {
    static const kit::OutputFormatConfig outputFormat = kit::colourOutputPaths(
        kit::cxpTriggerPacketModeEntries, colourFormatEntries, kit::bitAlignmentEntries);
    static const kit::LookupTableConfig lookupTable = kit::colourLookupTable(10);
    static const kit::ComponentEntry components[] = {
        kit::component<kit::OutputFormat>(outputFormat),
        kit::component<kit::RegionOfInterest>(kRegion),
        kit::component<kit::StatusValues>(kStatus),
        kit::component<kit::CameraSimulator>(kSimulator),
        kit::component<kit::BayerPhase>(kBayerPhase),
        kit::component<kit::WhiteBalance>(kit::whiteBalanceGains4095()),
        kit::component<kit::LookupTable>(lookupTable),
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
