// Lunderac.so: one Bayer area-scan CoaXPress camera, two links, 12 bits per colour component.
#include "definition.h"

#include "tables/tables.h"

namespace tarv::lunderac {
namespace {

// The four Bayer orders at 8, 10 and 12 bits; the camera path's 12-bit selector follows the phase with
// the word of the format's depth (0, 1, 2).
kit::BayerPhaseConfig makeBayerPhase() {
    kit::BayerPhaseConfig c{};
    c.pixelFormats = kit::bayerPixelFormats8To12;
    c.depthWords = kit::bayerDepthWords12;
    return c;
}
const kit::BayerPhaseConfig kBayerPhase = makeBayerPhase();

// Three colour tables of 4096 entries, 12 bits in and out.
const kit::LookupTableConfig kColourTables = kit::colourLookupTable(12);

// The colour stages, before the trigger.
const area::BayerColourStages kColourStages = area::bayerColourStages(kBayerPhase, kColourTables);

// The DRAM buffers take the region as it is (no region stage, no shading windows: widths to 16384 with
// the x offset); the simulator draws 12 pixels per 8 ns clock, 1.5e9 pixels per second (reported as
// 1500 MHz). The Bayer image path has neither shading nor the noise filter nor the gray table; the output
// format selects one of three colour paths.
area::Applet makeLunderac() {
    area::Applet a;
    a.identity.typeName = "Lunderac";
    a.identity.version = "2.3";
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.pixelDepth = 12;
    a.tables =
        kit::tablesOf(registerList, cacheStartValues, treeRows, defaultRows, infoAnswers, enumerationTables);
    a.regionXExtent = static_cast<std::uint32_t>(kImagePathLimits.widthMax);
    a.simulator = kit::twelvePixelsPerClockSimulator();
    return area::bayerApplet(a, kColourStages);
}

const area::Applet lunderac = makeLunderac();

}  // namespace

const area::Applet& constants() {
    return lunderac;
}

const kit::AppletDefinition& definition() {
    return area::definition<lunderac>();
}

}  // namespace tarv::lunderac
