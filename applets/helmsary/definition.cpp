// Helmsary.so: one gray area-scan CoaXPress camera, four links, 10 bits per pixel.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::helmsary {
namespace {

// The DRAM buffers take the region on a 25-pixel grid in x, cut to it by the region stage; the simulator
// draws 16 pixels per 8 ns clock.
area::Applet makeHelmsary() {
    area::Applet a;
    a.identity.typeName = "Helmsary";
    a.identity.version = "2.4";
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.pixelDepth = 10;
    a.tables =
        kit::tablesOf(registerList, cacheStartValues, treeRows, defaultRows, infoAnswers, enumerationTables);
    a.regionXExtent = static_cast<std::uint32_t>(kImagePathLimits.widthMax);
    a.dramX = area::twentyFivePixelGrid();
    a.simulator = kit::kSixteenPixelsPerClockSimulator;
    return a;
}

const area::Applet helmsary = makeHelmsary();

}  // namespace

const area::Applet& constants() {
    return helmsary;
}

const kit::AppletDefinition& definition() {
    return area::definition<helmsary>();
}

}  // namespace tarv::helmsary
