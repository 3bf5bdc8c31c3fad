// Cindara's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "applet_under_test.h"
#include "tarv/abi/errors.h"

namespace conformance::expected {

// Info without an applet object (the image holds the first design GUID alone).
const tarv::test_support::InfoQuery kInfo[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Cindara"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033252"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Area"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cxp,lag=2"},
    {"hardware applet id", 2048, 0, 0, nullptr, 196608, nullptr},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"cameras", 1792, 0, 0, nullptr, 2, nullptr},
    {"ports", 4608, 0, 0, nullptr, 2, nullptr},
    {"software trigger mode", 4352, 0, 0, "ATM_SOFTWARE", 4, nullptr},
    {"synchronized mode", 4352, 0, 0, "ATM_SYNCHRONIZED", 3, nullptr},
    {"pixel format", 4352, 0, 0, "Mono8", 257, nullptr},
    {"twelve output sources", 4352, 0, 0, "NOT_PULSEGEN3", 9, nullptr},
    {"shading gain mode", 4352, 0, 0, "FG_CUSTOM_VALUE", 3, nullptr},
    {"name in lower case", 4352, 0, 0, "atm_software", FG_ERR_INVALID_PARAMETER, nullptr},
    {"null name", 4352, 0, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 1", 4656, 1, 0, nullptr, 1, nullptr},
    {"port index with a sub-index", 4656, 1, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 2", 4656, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"links of port 0", 4704, 0, 0, nullptr, 2, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, 2, nullptr},
    {"links of port -1", 4704, -1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 1, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = false;
    return e;
}

}  // namespace conformance::expected
