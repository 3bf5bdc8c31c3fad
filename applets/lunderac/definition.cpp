// Lunderac.so: one Bayer area-scan CoaXPress camera, two links, 12 bits per colour component.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/components/lookup_table.h"

namespace tarv::lunderac {
namespace {

// Three colour tables of 4096 entries, 12 bits in and out.
const kit::LookupTableConfig kColourTables = kit::colourLookupTable(12);

// The colour stages before the trigger. The colour tables answer their description constants (a full
// table of 12 bits in and out); the Bayer phase and the white balance join them with the region and the
// output format.
const kit::ComponentEntry kColourStages[] = {
    kit::component<kit::LookupTable>(kColourTables),
};

// The DRAM buffers take the region as it is in x (no region stage); the simulator draws 12 pixels per
// 8 ns clock, 1.5e9 pixels per second (reported as 1500 MHz). The Bayer image path has neither shading
// nor the noise filter nor the gray table; the output format selects one of three colour paths.
const area::Applet lunderac =
    area::bayerApplet({"Lunderac",
                       "2.3",
                       kHardwareAppletFile,
                       12,
                       registerList,
                       cacheStartValues,
                       treeRows,
                       defaultRows,
                       infoAnswers,
                       enumerationTables,
                       static_cast<std::uint32_t>(kImagePathLimits.widthMax),
                       {0, false},
                       kit::twelvePixelsPerClockSimulator()},
                      kColourStages, area::kOutputFormatComponent | area::kRegionOfInterestComponent);

}  // namespace

const area::Applet& constants() {
    return lunderac;
}

const kit::AppletDefinition& definition() {
    return area::definition<lunderac>();
}

}  // namespace tarv::lunderac
