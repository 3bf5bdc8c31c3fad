/*
 * Builds Helmsary's 35 Info answers at compile time from one filled InfoFacts, which the kit's
 * standardInfoAnswers expands into rows.
 */
#include "tarv/kit/rows/info.h"
#include "tables.h"

namespace tarv::helmsary {

// One camera on four links: one port, 9 bits per port.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    // Value-initialised, so fields left unset here, such as the category and the 848 and 2816
    // results Galdrith sets, keep what InfoFacts{} gives them.
    kit::rows::InfoFacts f{};
    f.firstGuid = "70690e33-657c-42f7-8800-47c54a92d8b5";
    f.secondGuid = "52d2f0f3-b87c-4150-ab37-0ca5d969e487";
    // One port even with four links; the link count shows only in the description and the lag=4
    // tag.
    f.ports = 1;
    f.description =
        "Ostravial with support of Rushline technology, 10 bit image processing, shading correction, dead "
        "pixel interpolation and lookup table for one CoaXPress grayscale area scan camera with 4 ports "
        "(25GB/s) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
    f.tags = "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=4";
    f.name = "Helmsary";
    f.fullVersion = "3.0.2.4.20170807.035459";
    f.bitsPerPort = 9;
    return f;
}());

}  // namespace tarv::helmsary
