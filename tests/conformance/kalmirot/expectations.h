// Kalmirot's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "applet_under_test.h"
#include "tarv/abi/errors.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Kalmirot"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.035419"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=area,color=bayer,interface=cxp,lag=4"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 10 bit image processing (per color component), white "
     "balancing and lookup table for one CoaXPress Bayer area scan camera with 4 ports (25GB/s) and "
     "supported "
     "transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"10-bit Bayer format", 4352, 0, 0, "BayerGR10", 786, nullptr},
    {"48-bit colour", 4352, 0, 0, "FG_COL48", 6, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_col48", FG_ERR_INVALID_PARAMETER, nullptr},
    {"gray format is not Kalmirot's", 4352, 0, 0, "FG_GRAY", FG_ERR_INVALID_PARAMETER, nullptr},
    {"shading modes are not Kalmirot's", 4352, 0, 0, "FG_CUSTOM_VALUE", FG_ERR_INVALID_PARAMETER, nullptr},
    {"last output source", 4352, 0, 0, "NOT_INPUT_BYPASS", 11, nullptr},
    {"statistics source", 4352, 0, 0, "PULSEGEN3", 3, nullptr},
    {"empty name", 4352, 0, 0, "", FG_ERR_INVALID_PARAMETER, nullptr},
    {"bits of port 0", 4704, 0, 0, nullptr, 8, nullptr},
    {"bits of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 1", 4624, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index with a flag", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 4097, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = true;
    return e;
}

}  // namespace conformance::expected
