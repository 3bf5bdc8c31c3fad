#include "tables.h"

#include "tarv/kit/rows/info.h"

namespace tarv::orlandry {

// A line-scan applet for one camera: its category is "Ostravine:Line"; queries 848 and 2816 answer 0.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    kit::rows::InfoFacts f{};
    f.firstGuid = "2b15de87-a968-4e8e-b963-1d9dd85b9823";  // as the hardware applet records them
    f.secondGuid = "855a8bca-9a78-4449-9007-0d5ae4b10dc0";
    f.ports = 1;
    f.description =
        "Ostravial with support of Rushline technology, 8 bit image processing, and lookup table for one "
        "CoaXPress grayscale line scan camera with 4 ports (25GB/s) and supported transfer speed of CXP-1 "
        "(1.250 Gbps) to CXP-6 (6.250 Gbps).";
    f.tags = "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cxp,lag=4";
    f.name = "Orlandry";
    f.fullVersion = "3.0.4.4.20170807.035742";
    f.bitsPerPort = 2;
    f.category = "Ostravine:Line";
    f.result848 = 0;
    f.result2816 = 0;
    f.version = "3.0.4.4";
    return f;
}());

}  // namespace tarv::orlandry
