/*
 * Fills in the facts that mark this applet and hands them to the kit's standardInfoAnswers, which
 * expands them into the 35 Info rows. Because the result is constexpr, the immediately called
 * lambda runs at compile time.
 */
#include "tables.h"

#include "tarv/kit/rows/info.h"

namespace tarv::elvanor {

// A line-scan applet: its category is "Ostravine:Line", query 848 answers 1 and query 2816 answers 0.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    kit::rows::InfoFacts f{};
    f.firstGuid = "9771963f-4869-462f-ac59-8242cf4a3250";
    f.secondGuid = "f5c8815c-f174-475c-8ebe-eaebd822bb94";
    f.ports = 2;
    f.description =
        "Ostravial with support of Rushline technology, 8 bit image processing (per color component) and "
        "lookup table for two CoaXPress RGB line scan cameras with 2 ports and supported transfer speed of "
        "CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
    f.tags = "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cxp,lag=2";
    f.name = "Elvanor";
    f.fullVersion = "3.0.2.4.20170807.033424";
    // Eight bits per port, matching the 8-bit per-colour-component processing that the description
    // states.
    f.bitsPerPort = 8;
    f.category = "Ostravine:Line";
    f.result848 = 1;
    f.result2816 = 0;
    return f;
}());

}  // namespace tarv::elvanor
