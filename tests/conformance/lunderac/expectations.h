// Lunderac's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Lunderac"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.3"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.3.20170807.035257"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Area"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=area,color=Bayer,interface=cxp,lag=2"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 12 bit image processing (per color component), white "
     "balancing and lookup table for one CoaXPress Bayer area scan camera with 2 ports (12.5GB/s) and "
     "supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"first GUID", 1043, 0, 0, nullptr, 0, "6e0d5b29-a3c4-4f71-b8e2-91c7d4a06f18"},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"12-bit Bayer format", 4352, 0, 0, "BayerGR12", 787, nullptr},
    {"last 12-bit Bayer format", 4352, 0, 0, "BayerBG12", 835, nullptr},
    {"10-bit Bayer format", 4352, 0, 0, "BayerRG10", 802, nullptr},
    {"name in lower case", 4352, 0, 0, "bayergr12", FG_ERR_INVALID_PARAMETER, nullptr},
    {"null name", 4352, 0, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"48-bit colour", 4352, 0, 0, "FG_COL48", 6, nullptr},
    {"gray format is not Lunderac's", 4352, 0, 0, "FG_GRAY", FG_ERR_INVALID_PARAMETER, nullptr},
    {"statistics source", 4352, 0, 0, "PULSEGEN3", 3, nullptr},
    {"last output source", 4352, 0, 0, "NOT_INPUT_BYPASS", 11, nullptr},
    {"bits of port 0", 4704, 0, 0, nullptr, 8, nullptr},
    {"bits of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 1", 4624, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index with a flag", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 9999, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Nodes after start-up (port in the second field).
const tarv::test_support::SpotNode kSpotNodes[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16384, 16},
    {FG_HEIGHT, 0, PARAMETER_NODE_INT32, "Height", 3, 2, "pixel", 2, 65535, 1},
    {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, 4096, 2.220446049250313e-16},
    {FG_PIXELFORMAT, 0, PARAMETER_NODE_ENUM, "Pixel Format", 7, 1, "", 0, 0, 0},
    {FG_LUT_IN_BITS, 0, PARAMETER_NODE_INT32, "LUT In Bits", 1, 1, "bit", 0, 0, 0},
    // Read-only in the frame-rate mode start-up leaves; its maximum the simulator's 1500 MHz.
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0, PARAMETER_NODE_DOUBLE, "Pixel Frequency", 1, 2, "MHz", 0, 1500,
     2.220446049250313e-16},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = true;
    e.spotNodes = kSpotNodes;
    return e;
}

}  // namespace conformance::expected
