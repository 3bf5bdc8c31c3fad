// Helmsary's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "applet_under_test.h"
#include "tarv/abi/errors.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Helmsary"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.035459"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=4"},
    {"first GUID", 1043, 0, 0, nullptr, 0, "70690e33-657c-42f7-8800-47c54a92d8b5"},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"cameras", 1792, 0, 0, nullptr, 1, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"gray 10 format", 4352, 0, 0, "FG_GRAY10", 21, nullptr},
    {"pixel format", 4352, 0, 0, "Mono10", 258, nullptr},
    {"8-bit pixels are not Helmsary's", 4352, 0, 0, "Mono8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_gray", FG_ERR_INVALID_PARAMETER, nullptr},
    {"shading gain mode", 4352, 0, 0, "FG_CUSTOM_VALUE", 3, nullptr},
    {"links of port 0", 4704, 0, 0, nullptr, 9, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index with a flag", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 0", 4656, 0, 0, nullptr, 0, nullptr},
    {"unknown query", 5000, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = true;
    return e;
}

}  // namespace conformance::expected
