#include "tables.h"

#include "tarv/kit/rows/info.h"

namespace tarv::elvanor {

// A line-scan applet: its category is "Ostravine:Line", query 848 answers 1 and query 2816 answers 0.
constexpr std::array<kit::InfoRow, 35> infoAnswers = kit::rows::standardInfoAnswers({
    "9771963f-4869-462f-ac59-8242cf4a3250",  // GUIDs
    "f5c8815c-f174-475c-8ebe-eaebd822bb94",
    2,  // ports
    "Ostravial with support of Rushline technology, 8 bit image processing (per color component) and lookup "
    "table for two CoaXPress RGB line scan cameras with 2 ports and supported transfer speed of CXP-1 (1.250 "
    "Gbps) to CXP-6 (6.250 Gbps).",
    "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cxp,lag=2", "Elvanor",
    "3.0.2.4.20170807.033424",
    8,  // bits per port
    "Ostravine:Line",
    1,  // query 848
    0,  // query 2816
});

}  // namespace tarv::elvanor
