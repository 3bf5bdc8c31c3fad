// Mordaven.so: one gray area-scan CoaXPress camera, four links, 12 bits per pixel.
#include "definition.h"

#include "tables/tables.h"

namespace tarv::mordaven {
namespace {

// The simulator draws 16 pixels per 8 ns clock. The image path has one gray table of 4096 entries and
// neither shading nor the noise filter; the buffers take whole lines of their parallelism, cut in x by
// the X ROI range, and the output paths are the ones the hardware applet reports.
area::Applet makeMordaven() {
    area::Applet a;
    a.identity.typeName = "Mordaven";
    a.identity.version = "2.4";
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.pixelDepth = 12;
    a.tables =
        kit::tablesOf(registerList, cacheStartValues, treeRows, defaultRows, infoAnswers, enumerationTables);
    a.regionXExtent = static_cast<std::uint32_t>(kImagePathLimits.widthMax);
    a.dramX.parallelism = area::kBufferParallelism;
    a.simulator = kit::kSixteenPixelsPerClockSimulator;
    a.output = area::OutputSelect::DiscoveredPaths;
    a.leftOut = area::kShadingComponent | area::kNoiseFilterComponent;
    a.imagePath = &imagePathTables;
    a.bitAlignments = customBitAlignmentEntries;
    return a;
}

const area::Applet mordaven = makeMordaven();

}  // namespace

const area::Applet& constants() {
    return mordaven;
}

const kit::AppletDefinition& definition() {
    return area::definition<mordaven>();
}

}  // namespace tarv::mordaven
