#include "tables.h"

#include "tarv/kit/rows/info.h"

namespace tarv::orlandry {

// A line-scan applet for one camera: its category is "Ostravine:Line"; queries 848 and 2816 answer 0.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers({
    "2b15de87-a968-4e8e-b963-1d9dd85b9823",  // GUIDs, as the hardware applet records them
    "855a8bca-9a78-4449-9007-0d5ae4b10dc0",
    1,  // ports
    "Ostravial with support of Rushline technology, 8 bit image processing, and lookup table for one "
    "CoaXPress grayscale line scan camera with 4 ports (25GB/s) and supported transfer speed of CXP-1 "
    "(1.250 Gbps) to CXP-6 (6.250 Gbps).",
    "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cxp,lag=4",
    "Orlandry",
    "3.0.4.4.20170807.035742",
    2,  // bits per port
    "Ostravine:Line",
    0,  // query 848
    0,  // query 2816
    "3.0.4.4",
});

}  // namespace tarv::orlandry
