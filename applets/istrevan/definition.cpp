// Istrevan.so: one gray area-scan CoaXPress camera, two links, 12 bits per pixel.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::istrevan {
namespace {

// The 12-bit selector takes Mono8, Mono10 and Mono12 as 0, 1 and 2.
constexpr kit::ValueWord kPixelFormatWords[] = {{257, 0}, {258, 1}, {259, 2}};

// The DRAM buffers take the region as it is; the simulator is the kit's of 12 pixels per 8 ns clock; the
// pixel formats go to the 12-bit selector.
area::Applet makeIstrevan() {
    area::Applet a;
    a.identity.typeName = "Istrevan";
    a.identity.version = "2.4";
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.pixelDepth = 12;
    a.tables = kit::tablesOf(registerList, cacheStartValues, treeRows, area::mono8DefaultRows, infoAnswers,
                             enumerationTables);
    a.regionXExtent = static_cast<std::uint32_t>(kImagePathLimits.widthMax);
    a.simulator = kit::twelvePixelsPerClockSimulator();
    a.pixelFormatWords = kPixelFormatWords;
    return a;
}

const area::Applet istrevan = makeIstrevan();

}  // namespace

const area::Applet& constants() {
    return istrevan;
}

const kit::AppletDefinition& definition() {
    return area::definition<istrevan>();
}

}  // namespace tarv::istrevan
