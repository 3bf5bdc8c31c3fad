// Mordaven's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Mordaven"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.035541"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=4"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 12 bit image processing and lookup table for one "
     "CoaXPress grayscale area scan camera with 4 ports (25 Gbps) and supported transfer speed of CXP-1 "
     "(1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"pixel format", 4352, 0, 0, "Mono12", 259, nullptr},
    {"12-bit gray", 4352, 0, 0, "FG_GRAY12", 22, nullptr},
    {"custom shift", 4352, 0, 0, "FG_CUSTOM_BIT_SHIFT_MODE", 2, nullptr},
    {"Bayer format is not Mordaven's", 4352, 0, 0, "BayerGR8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"colour format is not Mordaven's", 4352, 0, 0, "FG_COL24", FG_ERR_INVALID_PARAMETER, nullptr},
    {"shading modes are not Mordaven's", 4352, 0, 0, "FG_CUSTOM_VALUE", FG_ERR_INVALID_PARAMETER, nullptr},
    {"statistics source", 4352, 0, 0, "PULSEGEN3", 3, nullptr},
    {"bits of port 0", 4704, 0, 0, nullptr, 9, nullptr},
    {"bits of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 9999, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Nodes after start-up (port in the second field).
const tarv::test_support::SpotNode kSpotNodes[] = {
    {FG_PIXELFORMAT, 0, PARAMETER_NODE_ENUM, "Pixel Format", 7, 1, "", 0, 0, 0},
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16384, 16},
    {FG_FORMAT, 0, PARAMETER_NODE_ENUM, "Output Format", 3, 1, "", 0, 0, 0},
    {FG_BITALIGNMENT, 0, PARAMETER_NODE_ENUM, "Alignment", 7, 1, "", 0, 0, 0},
    {FG_CUSTOM_BIT_SHIFT_RIGHT, 0, PARAMETER_NODE_INT32, "Bit Shift Right", 7, 1, "bit", 0, 15, 1},
    {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, 4096, 2.220446049250313e-16},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = true;
    e.spotNodes = kSpotNodes;
    return e;
}

}  // namespace conformance::expected
