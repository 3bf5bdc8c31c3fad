// Farrowin's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "applet_under_test.h"
#include "tarv/abi/errors.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"applet object", 848, 0, 0, nullptr, 0, nullptr},
    {"name", 4176, 0, 0, nullptr, 0, "Farrowin"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033345"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cxp,lag=2"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 12 bit image processing and lookup table for two "
     "CoaXPress grayscale line scan cameras with 2 ports and supported transfer speed of CXP-1 (1.250 Gbps) "
     "to "
     "CXP-6 (6.250 Gbps)."},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "3c1e8a52-6f0d-4b7e-9a21-58d4c2e7b913"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "a7f04d36-92b1-4e5c-b8d7-1f6e03c95a42"},
    {"links of port 0", 4704, 0, 0, nullptr, 2, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, 2, nullptr},
    {"links of port 2", 4704, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"12-bit pixel format", 4352, 0, 0, "Mono12", 259, nullptr},
    {"16-bit gray output", 4352, 0, 0, "FG_GRAY16", 1, nullptr},
    {"12-bit gray output", 4352, 0, 0, "FG_GRAY12", 22, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", -1, nullptr},
    {"Elvanor's pixel format", 4352, 0, 0, "RGB8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"Elvanor's colour format", 4352, 0, 0, "FG_COL24", FG_ERR_INVALID_PARAMETER, nullptr},
    {"name in lower case", 4352, 0, 0, "mono12", FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 9999, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = true;
    return e;
}

}  // namespace conformance::expected
