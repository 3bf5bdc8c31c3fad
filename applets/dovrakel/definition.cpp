// Dovrakel.so: two Bayer area-scan CoaXPress cameras, two links each, 8 bit.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/components/bayer_phase.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/white_balance.h"

namespace tarv::dovrakel {
namespace {

// 24-bit colour out; the pixel format is the Bayer phase's. The timeout is the SDK's own, handed on for
// the port's DMA channel.
constexpr kit::OutputFormatConfig kOutputFormat = kit::outputFormat(
    {}, kit::cxpTriggerPacketModeEntries, kit::colorFormatEntries, kit::bitAlignmentEntries);

// The four 8-bit Bayer orders in (BayerGR8, BayerRG8, BayerGB8, BayerBG8); the camera path takes 8 bits
// only, so there is no depth selector.
kit::BayerPhaseConfig makeBayerPhase() {
    kit::BayerPhaseConfig c{};
    c.pixelFormats = kit::bayerPixelFormats8;
    return c;
}
const kit::BayerPhaseConfig kBayerPhase = makeBayerPhase();

// Two links per camera: the kit's frame buffer with regions of at least 32 x 2 pixels.
constexpr kit::RegionOfInterestConfig kRegionOfInterest =
    kit::multi_camera_area::regionOfInterest(kSmallestRegion);

// The colour stages before the trigger: the Bayer phase (which serves the pixel format, after the output
// format whose binding it replaces), the white balance (gains to 4095/1024) and the three colour tables.
const kit::ComponentEntry kBeforeTrigger[] = {
    kit::component<kit::BayerPhase>(kBayerPhase),
    kit::component<kit::WhiteBalance>(kit::whiteBalanceGains4095()),
    kit::component<kit::LookupTable>(kit::colourLookupTable8()),
};

// Four pulse-form generators and four trigger outputs per port over the twelve-row output-source table
// (only port 1 has a slave mode, so only it can follow port 0's trigger), and 12 pixels per 8 ns clock:
// the set's. The section of "inspect.conf" is the library's file name as written.
kit::multi_camera_area::Applet makeDovrakel() {
    kit::multi_camera_area::Applet a;
    a.identity.typeName = "Dovrakel";
    a.identity.version = "2.4";
    a.identity.portCount = kPortCount;
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.identity.settingsKeys = kit::SettingsKeys::AsWritten;
    a.tables = kit::tablesOf(registerList, parameterRegistry, eventAliases, cacheStartValues, treeRows,
                             dispatchRows, infoAnswers, enumerationTables, defaultRows, configKeys);
    a.outputFormat = &kOutputFormat;
    a.regionOfInterest = &kRegionOfInterest;
    a.beforeTrigger = kBeforeTrigger;
    return a;
}

const kit::multi_camera_area::Applet dovrakel = makeDovrakel();

}  // namespace

const kit::multi_camera_area::Applet& constants() {
    return dovrakel;
}

// Start-up after the tree runs in list order on each port: the simulator's start values, the Bayer
// pattern, then the trigger channel brought to rest.
const kit::AppletDefinition& definition() {
    return kit::multi_camera_area::definition<dovrakel>();
}

}  // namespace tarv::dovrakel
