// Jorvesse.so: one gray area-scan CoaXPress camera, four links, 8 bits per pixel.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::jorvesse {
namespace {

// The DRAM buffers take the region as it is (no region stage); the simulator draws 20 pixels per 8 ns
// clock, 2.5e9 pixels per second (reported as 2500 MHz). The output format is only cached and the
// region's shading windows count in units of 16 in this design: until the set serves those forms the
// two components stay out of the list. Shading keeps 8-bit coefficients (the 8-bit format), uploaded as
// even/odd files of one sample per coefficient.
const area::Applet jorvesse{
    "Jorvesse",
    "2.4",
    kHardwareAppletFile,
    8,
    registerList,
    cacheStartValues,
    treeRows,
    area::mono8DefaultRows,
    infoAnswers,
    enumerationTables,
    static_cast<std::uint32_t>(kImagePathLimits.widthMax),
    {},
    {20, 2.5e9, 2500.0, {}},
    {64, 32, 16},
    area::OutputSelect::Kept,
    area::ShadingEntries::EightBit,
    area::kOutputFormatComponent | area::kRegionOfInterestComponent,
};

}  // namespace

const area::Applet& constants() {
    return jorvesse;
}

const kit::AppletDefinition& definition() {
    return area::definition<jorvesse>();
}

}  // namespace tarv::jorvesse
