// Kalmirot.so: one Bayer area-scan CoaXPress camera, four links, 10 bits per colour component.
#include "definition.h"

#include "tables/tables.h"

namespace tarv::kalmirot {
namespace {

// The four Bayer orders at 8 and 10 bits; the 10-bit switch of the camera path follows the phase.
kit::BayerPhaseConfig makeBayerPhase() {
    kit::BayerPhaseConfig c{};
    c.pixelFormats = kit::bayerPixelFormats8And10;
    c.depthWords = kit::bayerDepthWords10;
    return c;
}
const kit::BayerPhaseConfig kBayerPhase = makeBayerPhase();

// Three colour tables of 1024 entries, 10 bits in and out.
const kit::LookupTableConfig kColourTables = kit::colourLookupTable(10);

// The colour stages, before the trigger.
const area::BayerColourStages kColourStages = area::bayerColourStages(kBayerPhase, kColourTables);

// The DRAM buffers take the region on a 25-pixel grid in x, cut to it by the region stage (the set's
// region without shading windows); the simulator draws 20 pixels per 8 ns clock, 2.5e9 pixels per second
// (reported as 2500 MHz). The Bayer image path has neither shading nor the noise filter nor the gray
// table; the output format selects one of three colour paths.
area::Applet makeKalmirot() {
    area::Applet a;
    a.identity.typeName = "Kalmirot";
    a.identity.version = "2.4";
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.pixelDepth = 10;
    a.tables =
        kit::tablesOf(registerList, cacheStartValues, treeRows, defaultRows, infoAnswers, enumerationTables);
    a.regionXExtent = static_cast<std::uint32_t>(kImagePathLimits.widthMax);
    a.dramX = area::twentyFivePixelGrid();
    a.simulator = kit::kTwentyPixelsPerClockSimulator;
    return area::bayerApplet(a, kColourStages);
}

const area::Applet kalmirot = makeKalmirot();

}  // namespace

const area::Applet& constants() {
    return kalmirot;
}

const kit::AppletDefinition& definition() {
    return area::definition<kalmirot>();
}

}  // namespace tarv::kalmirot
