/*
 * Turns Jorvesse's InfoFacts into its 35 Info rows at compile time through the kit's
 * standardInfoAnswers.
 */
#include "tarv/kit/rows/info.h"
#include "tables.h"

namespace tarv::jorvesse {

// One camera on four links: one port, 2 for the per-port query 4704.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    // Value-initialised, so the category and the 848 and 2816 results keep what InfoFacts{} gives
    // them.
    kit::rows::InfoFacts f{};
    f.firstGuid = "0f5b6f0e-3c1d-4d8a-9e27-6a41b2c9d873";
    f.secondGuid = "c83a91d4-57e2-4b06-a1f5-2d9e04b7c3a6";
    f.ports = 1;
    f.description =
        "Ostravial with support of Rushline technology, 8 bit image processing, median noise filter, shading "
        "correction, dead pixel interpolation and lookup table for one CoaXPress grayscale area scan camera "
        "with 4 ports (25GB/s) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
    f.tags = "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=4";
    f.name = "Jorvesse";
    f.fullVersion = "3.0.2.4.20170807.035620";
    // Two, while Helmsary, also one camera on four links, sets 9; each applet gives its own value.
    f.bitsPerPort = 2;
    return f;
}());

}  // namespace tarv::jorvesse
