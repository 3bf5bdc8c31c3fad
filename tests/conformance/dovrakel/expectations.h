// Dovrakel's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include <limits>

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds the first design GUID alone).
const tarv::test_support::InfoQuery kInfo[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Dovrakel"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033201"},
    {"first GUID", 1043, 0, 0, nullptr, 0, "8e15ba13-1946-4d40-8c65-af6dc2b710a0"},
    {"second GUID", 1044, 0, 0, nullptr, 0, "c4f6b344-d83d-4db9-8ec4-edb57f2e3aa3"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=area,color=Bayer,interface=cxp,lag=2"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 8 bit image processing (per color component), white "
     "balancing and lookup table for two CoaXPress Bayer area scan cameras with 2 ports (12.5GB/s) and "
     "supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"ports", 4608, 0, 0, nullptr, 2, nullptr},
    {"Bayer pixel format", 4352, 0, 0, "BayerBG8", 833, nullptr},
    {"Bayer pixel format in lower case", 4352, 0, 0, "bayerbg8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"synchronized mode", 4352, 0, 0, "ATM_SYNCHRONIZED", 3, nullptr},
    {"pulse generator", 4352, 0, 0, "PULSEGEN2", 2, nullptr},
    {"colour format", 4352, 0, 0, "FG_COL24", 2, nullptr},
    {"another applet's name", 4352, 0, 0, "Mono8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"bits of port 1", 4704, 1, 0, nullptr, 8, nullptr},
    {"bits of port 2", 4704, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"bits of port -1", 4704, -1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 1", 4656, 1, 0, nullptr, 1, nullptr},
    {"port index with a sub-index", 4656, 1, 5, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 9999, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Nodes after start-up without defaults (port in the second field).
// Nodes as the tree describes them after start-up without defaults.
const tarv::test_support::SpotNode kSpotNodes[] = {
    {FG_TRIGGERIN_DOWNSCALE_PHASE, 0, PARAMETER_NODE_INT32, "Downscale Phase", 7, 2, "", 0, -2, 1},
    {FG_SENDSOFTWARETRIGGER, 1, PARAMETER_NODE_INT32, "Send Pulses", 7, 2, "pulses", 1, 1, 1},
    {FG_SCALINGFACTOR_GREEN, 0, PARAMETER_NODE_DOUBLE, "Green Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_SCALINGFACTOR_BLUE, 1, PARAMETER_NODE_DOUBLE, "Blue Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_LUT_IN_BITS, 0, PARAMETER_NODE_INT32, "LUT In Bits", 1, 1, "bit", 0, 0, 0},
    {FG_TRIGGER_PULSEFORMGEN2_DELAY, 1, PARAMETER_NODE_DOUBLE, "Delay", 7, 1, "\xB5s", 0, 34000000, 0.016},
    {FG_WIDTH, 1, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16384, 16},
    {FG_YOFFSET, 0, PARAMETER_NODE_INT32, "YOffset", 3, 2, "pixel", 0, 16777216, 1},
    {FG_TRIGGER_FRAMESPERSECOND, 1, PARAMETER_NODE_DOUBLE, "Frames/Sec", 7, 2, "Hz", 0.0291038304567337,
     12500000, std::numeric_limits<double>::epsilon()},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = false;
    e.spotNodes = kSpotNodes;
    e.spotNodeStartFlags = 1;
    return e;
}

}  // namespace conformance::expected
