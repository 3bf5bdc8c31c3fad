/*
 * Builds Brelmont's 35 Info answers from a single facts record, which the kit's
 * standardInfoAnswers expands into rows in query order.
 */
#include "tables.h"

#include "tarv/kit/rows/info.h"

namespace tarv::brelmont {

// The lambda is invoked immediately and must be usable in a constant expression, since the answers
// array is constexpr.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    kit::rows::InfoFacts f{};
    f.firstGuid = "5c71d0e3-8a42-4f19-b6e5-93d2c7a18f04";
    f.secondGuid = "e8f3a615-2d7b-4c90-9e4a-61b05f7dc239";
    f.ports = 4;
    f.description =
        "Ostravial with support of Rushline technology, 8 bit image processing and lookup table for four "
        "CoaXPress grayscale area scan cameras with 1 port (6.25GB/s) and supported transfer speed of CXP-1 "
        "(1.250 Gbps) to CXP-6 (6.250 Gbps).";
    f.tags = "class=standard,family=acquisition,type=quad,sensortype=area,color=gray,interface=cxp,lag=1";
    f.name = "Brelmont";
    f.fullVersion = "3.0.2.4.20170807.034000";
    f.bitsPerPort = 2;
    return f;
}());

}  // namespace tarv::brelmont
