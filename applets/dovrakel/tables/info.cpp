/*
 * Builds Dovrakel's 35 Info answers at compile time: a lambda fills one InfoFacts, and
 * kit::rows::standardInfoAnswers turns it into rows.
 */
#include "tables.h"

#include "tarv/kit/rows/info.h"

namespace tarv::dovrakel {

constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    kit::rows::InfoFacts f{};
    f.firstGuid = "8e15ba13-1946-4d40-8c65-af6dc2b710a0";
    f.secondGuid = "c4f6b344-d83d-4db9-8ec4-edb57f2e3aa3";
    // Set by hand, so it must stay equal to kPortCount in tables.h.
    f.ports = 2;
    f.description =
        "Ostravial with support of Rushline technology, 8 bit image processing (per color component), white "
        "balancing and lookup table for two CoaXPress Bayer area scan cameras with 2 ports (12.5GB/s) and "
        "supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
    // Tags are one string of comma-separated key=value pairs.
    f.tags = "class=standard,family=acquisition,type=dual,sensortype=area,color=Bayer,interface=cxp,lag=2";
    f.name = "Dovrakel";
    f.fullVersion = "3.0.2.4.20170807.033201";
    f.bitsPerPort = 8;
    return f;
}());

}  // namespace tarv::dovrakel
