#include "tables.h"

#include "tarv/kit/rows/info.h"

namespace tarv::nestrova {

// A line-scan applet for one camera: its category is "Ostravine:Line", query 848 answers 1 and query 2816
// answers 0; one port of 8 bits.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    kit::rows::InfoFacts f{};
    f.firstGuid = "4e0b7d21-93c6-4a58-b1f4-6d2a8c0e5f37";  // as the hardware applet records them
    f.secondGuid = "c81f3a96-2d57-4eb0-9c14-a7e5630b82d9";
    f.ports = 1;
    f.description =
        "Ostravial with support of Rushline technology, 8 bit image processing (per color component), white "
        "balancing and lookup table for one CoaXPress RGB line scan camera with 4 ports and supported "
        "transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
    f.tags = "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=4";
    f.name = "Nestrova";
    f.fullVersion = "3.0.4.4.20170807.035847";
    f.bitsPerPort = 8;
    f.category = "Ostravine:Line";
    f.result848 = 1;
    f.result2816 = 0;
    f.version = "3.0.4.4";
    return f;
}());

}  // namespace tarv::nestrova
