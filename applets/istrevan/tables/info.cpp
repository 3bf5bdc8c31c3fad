/*
 * Fills Istrevan's InfoFacts and lets the kit's standardInfoAnswers expand them into the 35 Info
 * rows at compile time.
 */
#include "tarv/kit/rows/info.h"
#include "tables.h"

namespace tarv::istrevan {

// One camera on two links: one port, 2 bits per port.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    // Value-initialised, so the category and the 848 and 2816 results stay at what InfoFacts{}
    // gives them.
    kit::rows::InfoFacts f{};
    f.firstGuid = "adecc123-839a-46a1-b68e-1c6943962df9";
    f.secondGuid = "682086d6-2190-4655-a8e5-49061ed4d053";
    f.ports = 1;
    f.description =
        "Ostravial with support of Rushline technology, 12 bit image processing, median noise filter, "
        "shading correction, dead pixel interpolation and lookup table for one CoaXPress grayscale area scan "
        "camera with 2 ports (12.5GB/s) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 "
        "Gbps).";
    // lag=2 matches the two links in the description, while ports stays 1 for the single camera.
    f.tags = "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=2";
    f.name = "Istrevan";
    f.fullVersion = "3.0.2.4.20170807.035338";
    f.bitsPerPort = 2;
    return f;
}());

}  // namespace tarv::istrevan
