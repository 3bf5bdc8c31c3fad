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
area::Applet makeJorvesse() {
    area::Applet a;
    a.identity.typeName = "Jorvesse";
    a.identity.version = "2.4";
    a.identity.hardwareAppletFile = kHardwareAppletFile;
    a.pixelDepth = 8;
    a.tables = kit::tablesOf(registerList, cacheStartValues, treeRows, area::mono8DefaultRows, infoAnswers,
                             enumerationTables);
    a.regionXExtent = static_cast<std::uint32_t>(kImagePathLimits.widthMax);
    a.simulator = kit::kTwentyPixelsPerClockSimulator;
    a.region.widthMin = static_cast<std::uint32_t>(kImagePathLimits.widthMin);
    a.region.step = static_cast<std::uint32_t>(kImagePathLimits.regionStep);
    a.region.shadingXUnit = 16;
    a.output = area::OutputSelect::Kept;
    a.shadingEntries = area::ShadingEntries::EightBit;
    return a;
}

const area::Applet jorvesse = makeJorvesse();

}  // namespace

const area::Applet& constants() {
    return jorvesse;
}

const kit::AppletDefinition& definition() {
    return area::definition<jorvesse>();
}

}  // namespace tarv::jorvesse
