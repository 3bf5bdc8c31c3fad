// Helmsary.so: one gray area-scan CoaXPress camera, four links, 10 bits per pixel.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::helmsary {
namespace {

// The DRAM buffers take the region on a 25-pixel grid in x, cut to it by the region stage; the simulator
// draws 16 pixels per 8 ns clock.
const area::Applet helmsary{
    "Helmsary",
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
    kit::kSixteenPixelsPerClockSimulator,
};

}  // namespace

const area::Applet& constants() {
    return helmsary;
}

const kit::AppletDefinition& definition() {
    return area::definition<helmsary>();
}

}  // namespace tarv::helmsary
