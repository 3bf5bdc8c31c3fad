// Nestrova's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "applet_under_test.h"
#include "tarv/abi/errors.h"

namespace conformance::expected {

// Info without an applet object (the image holds the first design GUID alone).
const tarv::test_support::InfoQuery kInfo[] = {
    {"applet object", 848, 0, 0, nullptr, 1, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"name", 4176, 0, 0, nullptr, 0, "Nestrova"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.4.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.4.4.20170807.035847"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=4"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 8 bit image processing (per color component), white "
     "balancing and lookup table for one CoaXPress RGB line scan camera with 4 ports and supported transfer "
     "speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "4e0b7d21-93c6-4a58-b1f4-6d2a8c0e5f37"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "c81f3a96-2d57-4eb0-9c14-a7e5630b82d9"},
    {"links of port 0", 4704, 0, 0, nullptr, 8, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 0 present", 4624, 0, 0, nullptr, 1, nullptr},
    {"port 1 present", 4624, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 0, sub-index 0", 4656, 0, 0, nullptr, 0, nullptr},
    {"port 0, sub-index 1", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"colour format", 4352, 0, 0, "FG_COL24", 2, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", -1, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_col24", FG_ERR_INVALID_PARAMETER, nullptr},
    {"gray format", 4352, 0, 0, "FG_GRAY", FG_ERR_INVALID_PARAMETER, nullptr},
    {"between two queries", 4097, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = false;
    return e;
}

}  // namespace conformance::expected
