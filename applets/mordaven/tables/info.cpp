/*
 * Builds Mordaven's 35 Info answers at compile time from the facts the lambda fills, through the
 * kit's standardInfoAnswers.
 */
#include "tarv/kit/rows/info.h"
#include "tables.h"

namespace tarv::mordaven {

// One gray camera on four links: one port, 9 bits per port.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    // Category, version and the answers to queries 848 and 2816 are not set here, so they keep the
    // values this value-initialisation gives.
    kit::rows::InfoFacts f{};
    f.firstGuid = "6d2e9b47-c180-4f3a-b5e9-71a04c8d23f6";
    f.secondGuid = "e07a4c19-8b3d-4d62-a9f1-3c5b27e8904d";
    f.ports = 1;
    f.description =
        "Ostravial with support of Rushline technology, 12 bit image processing and lookup table for one "
        "CoaXPress grayscale area scan camera with 4 ports (25 Gbps) and supported transfer speed of CXP-1 "
        "(1.250 Gbps) to CXP-6 (6.250 Gbps).";
    f.tags = "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=4";
    f.name = "Mordaven";
    f.fullVersion = "3.0.2.4.20170807.035541";
    f.bitsPerPort = 9;
    return f;
}());

}  // namespace tarv::mordaven
