// Elvanor's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "applet_under_test.h"
#include "tarv/abi/errors.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"applet object", 848, 0, 0, nullptr, 1, nullptr},
    {"name", 4176, 0, 0, nullptr, 0, "Elvanor"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033424"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cxp,lag=2"},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "9771963f-4869-462f-ac59-8242cf4a3250"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "f5c8815c-f174-475c-8ebe-eaebd822bb94"},
    {"links of port 0", 4704, 0, 0, nullptr, 8, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, 8, nullptr},
    {"links of port 2", 4704, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"colour format", 4352, 0, 0, "FG_COL24", 2, nullptr},
    {"pixel format", 4352, 0, 0, "RGB8", 1025, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", -1, nullptr},
    {"multi-buffer gated mode", 4352, 0, 0, "ASYNC_GATED_MULTIFRAME", 6, nullptr},
    {"gray pixel format", 4352, 0, 0, "Mono8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_col24", FG_ERR_INVALID_PARAMETER, nullptr},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = true;
    return e;
}

}  // namespace conformance::expected
