// Kalmirot.so: one Bayer area-scan CoaXPress camera, four links, 10 bits per colour component.
#include "definition.h"

#include "tables/tables.h"

namespace tarv::kalmirot {
namespace {

// The DRAM buffers take the region on a 25-pixel grid in x, cut to it by the region stage; the simulator
// draws 20 pixels per 8 ns clock, 2.5e9 pixels per second (reported as 2500 MHz). The Bayer image path
// has neither shading nor the noise filter nor the gray table; its colour stages, pixel formats, output
// format and region join the list with their own forms: until then their operations answer as unserved.
area::Applet makeKalmirot() {
    area::Applet a{"Kalmirot",
                   "2.4",
                   kHardwareAppletFile,
                   10,
                   registerList,
                   cacheStartValues,
                   treeRows,
                   defaultRows,
                   infoAnswers,
                   enumerationTables,
                   static_cast<std::uint32_t>(kImagePathLimits.widthMax),
                   {25, true},
                   kit::kTwentyPixelsPerClockSimulator};
    a.leftOut = area::kOutputFormatComponent | area::kRegionOfInterestComponent | area::kShadingComponent |
                area::kLookupTableComponent | area::kNoiseFilterComponent;
    a.imagePath = &area::bayerImagePathTables;
    return a;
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
