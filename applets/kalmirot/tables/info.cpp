#include "tarv/kit/rows/info.h"
#include "tables.h"

namespace tarv::kalmirot {

// One Bayer camera on four links: one port, 8 bits per port.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers({
    "3f9c2a71-5d04-4e8b-9a16-c2e7b08d4f53",  // GUIDs
    "b8e41d06-27fa-4c39-8d52-6a0f93e1c7b4",
    1,  // ports
    "Ostravial with support of Rushline technology, 10 bit image processing (per color component), white "
    "balancing and lookup table for one CoaXPress Bayer area scan camera with 4 ports (25GB/s) and supported "
    "transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps).",
    "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=4",
    "Kalmirot", "3.0.2.4.20170807.035419",
    8,  // bits per port
});

}  // namespace tarv::kalmirot
