#include "tables.h"

#include "tarv/kit/rows/info.h"

namespace tarv::farrowin {

// A line-scan applet: its category is "Ostravine:Line"; query 848 answers 0 and query 2816 answers 0.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    kit::rows::InfoFacts f{};
    f.firstGuid = "3c1e8a52-6f0d-4b7e-9a21-58d4c2e7b913";  // as the hardware applet records them
    f.secondGuid = "a7f04d36-92b1-4e5c-b8d7-1f6e03c95a42";
    f.ports = 2;
    f.description =
        "Ostravial with support of Rushline technology, 12 bit image processing and lookup table for two "
        "CoaXPress grayscale line scan cameras with 2 ports and supported transfer speed of CXP-1 (1.250 "
        "Gbps) to CXP-6 (6.250 Gbps).";
    f.tags = "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cxp,lag=2";
    f.name = "Farrowin";
    f.fullVersion = "3.0.2.4.20170807.033345";
    f.bitsPerPort = 2;
    f.category = "Ostravine:Line";
    f.result848 = 0;
    f.result2816 = 0;
    return f;
}());

}  // namespace tarv::farrowin
