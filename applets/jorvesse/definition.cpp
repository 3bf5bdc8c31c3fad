// Jorvesse.so: one gray area-scan CoaXPress camera, four links, 8 bits per pixel.
#include "definition.h"

#include "tables/tables.h"
#include "tarv/kit/single_camera_area/definition.h"

namespace tarv::jorvesse {
namespace {

// The DRAM buffers take the region as it is (no region stage), from 64 pixels in steps of 32 as the tree
// offers it; the shading windows count x in units of 16. The output format and alignment are only kept
// (the design has no format registers). The simulator draws 20 pixels per 8 ns clock, 2.5e9 pixels per
// second (reported as 2500 MHz). Shading keeps 8-bit coefficients, uploaded as even/odd files of one
// sample per coefficient.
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
    kit::kTwentyPixelsPerClockSimulator,
    {static_cast<std::uint32_t>(kImagePathLimits.widthMin),
     static_cast<std::uint32_t>(kImagePathLimits.regionStep), 16},
    area::OutputSelect::Kept,
    area::ShadingEntries::EightBit,
};

}  // namespace

const area::Applet& constants() {
    return jorvesse;
}

const kit::AppletDefinition& definition() {
    return area::definition<jorvesse>();
}

}  // namespace tarv::jorvesse
