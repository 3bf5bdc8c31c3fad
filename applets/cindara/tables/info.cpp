/*
 * Builds Cindara's 35 Info answers by filling one set of facts and passing it to the kit's
 * standard answer builder.
 */
#include "tables.h"

#include "tarv/kit/rows/info.h"

namespace tarv::cindara {

// The lambda is evaluated during constant initialisation, so every fact it sets must be a constant
// expression.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    kit::rows::InfoFacts f{};
    f.firstGuid = "9d2e4f71-6a3c-4b85-8e17-2c5a90b3d6f8";
    f.secondGuid = "3b8f0c56-e1d4-4a29-b7c3-d5086e2f914a";
    f.ports = 2;
    f.description =
        "Ostravial with support of Rushline technology, 8 bit image processing, median noise filter, shading "
        "correction, dead pixel interpolation, and lookup table for two CoaXPress grayscale area scan "
        "cameras with 2 ports (12.5GB/s) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 "
        "Gbps).";
    // The tags are one comma-separated string of key=value pairs and are passed on unparsed.
    f.tags = "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cxp,lag=2";
    f.name = "Cindara";
    f.fullVersion = "3.0.2.4.20170807.033252";
    f.bitsPerPort = 2;
    return f;
}());

}  // namespace tarv::cindara
