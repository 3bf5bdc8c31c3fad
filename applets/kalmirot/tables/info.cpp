/*
 * Fills Kalmirot's InfoFacts and lets the kit's standardInfoAnswers expand them into the 35 Info
 * rows at compile time.
 */
#include "tarv/kit/rows/info.h"
#include "tables.h"

namespace tarv::kalmirot {

// One Bayer camera on four links: one port, 8 bits per port.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers([] {
    // Value-initialised, so the category and the 848 and 2816 results keep what InfoFacts{} gives
    // them.
    kit::rows::InfoFacts f{};
    f.firstGuid = "3f9c2a71-5d04-4e8b-9a16-c2e7b08d4f53";
    f.secondGuid = "b8e41d06-27fa-4c39-8d52-6a0f93e1c7b4";
    f.ports = 1;
    f.description =
        "Ostravial with support of Rushline technology, 10 bit image processing (per color component), white "
        "balancing and lookup table for one CoaXPress Bayer area scan camera with 4 ports (25GB/s) and "
        "supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).";
    // Only color=bayer differs from the tags of the four-link gray applets, Helmsary and Jorvesse.
    f.tags = "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=4";
    f.name = "Kalmirot";
    f.fullVersion = "3.0.2.4.20170807.035419";
    f.bitsPerPort = 8;
    return f;
}());

}  // namespace tarv::kalmirot
