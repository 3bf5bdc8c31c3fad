// Orlandry's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "applet_under_test.h"
#include "tarv/abi/errors.h"

namespace conformance::expected {

// Info without an applet object (the image holds the first design GUID alone).
const tarv::test_support::InfoQuery kInfo[] = {
    {"applet object", 848, 0, 0, nullptr, 0, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"name", 4176, 0, 0, nullptr, 0, "Orlandry"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.4.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.4.4.20170807.035742"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cxp,lag=4"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 8 bit image processing, and lookup table for one "
     "CoaXPress grayscale line scan camera with 4 ports (25GB/s) and supported transfer speed of CXP-1 "
     "(1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "2b15de87-a968-4e8e-b963-1d9dd85b9823"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "855a8bca-9a78-4449-9007-0d5ae4b10dc0"},
    {"links of port 0", 4704, 0, 0, nullptr, 2, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 0 present", 4624, 0, 0, nullptr, 1, nullptr},
    {"port 0, sub-index 1", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"pixel format", 4352, 0, 0, "Mono8", 257, nullptr},
    {"gray format", 4352, 0, 0, "FG_GRAY", 3, nullptr},
    {"Nestrova's pixel format", 4352, 0, 0, "RGB8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"Nestrova's colour format", 4352, 0, 0, "FG_COL24", FG_ERR_INVALID_PARAMETER, nullptr},
    {"Farrowin's 12-bit pixel format", 4352, 0, 0, "Mono12", FG_ERR_INVALID_PARAMETER, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", -1, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_gray", FG_ERR_INVALID_PARAMETER, nullptr},
    {"between two queries", 4097, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = false;
    return e;
}

}  // namespace conformance::expected
