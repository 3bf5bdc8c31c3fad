// Istrevan's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Istrevan"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.035338"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=2"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 12 bit image processing, median noise filter, shading "
     "correction, dead pixel interpolation and lookup table for one CoaXPress grayscale area scan camera "
     "with 2 "
     "ports (12.5GB/s) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"first GUID", 1043, 0, 0, nullptr, 0, "adecc123-839a-46a1-b68e-1c6943962df9"},
    {"second GUID", 1044, 0, 0, nullptr, 0, "682086d6-2190-4655-a8e5-49061ed4d053"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.4"},
    {"cameras", 1792, 0, 0, nullptr, 1, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"Mono8", 4352, 0, 0, "Mono8", 257, nullptr},
    {"Mono10", 4352, 0, 0, "Mono10", 258, nullptr},
    {"Mono12", 4352, 0, 0, "Mono12", 259, nullptr},
    {"gray 10 format", 4352, 0, 0, "FG_GRAY10", 21, nullptr},
    {"links of port 0", 4704, 0, 0, nullptr, 2, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 5000, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Nodes after start-up (port in the second field).
const tarv::test_support::SpotNode kSpotNodes[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16384, 16},
    // After start-up the region bounds the X offset by the width in use: 16384 - 1024.
    {FG_XOFFSET, 0, PARAMETER_NODE_INT32, "XOffset", 3, 2, "pixel", 0, 15360, 16},
    {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, PARAMETER_NODE_DOUBLE, "Gain Normalization Value", 1, 1, "", 0,
     4095, 0.000244140625},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, PARAMETER_NODE_INT32,
     "Dead Pixel Interpolation Threshold", 7, 1, "", 0, 4095, 1},
    {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, 4096, 2.220446049250313e-16},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0, PARAMETER_NODE_DOUBLE, "Pixel Frequency", 1, 2, "MHz", 0, 1500,
     2.220446049250313e-16},
};

// The register list: Helmsary's with the 12-bit selector first and without the region stage's two
// registers; the defaults Helmsary's but for Mono8 first.
const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {0, "Device1_Process0_12BitSelector_PixelFormat_SelectSource", R::PixelDepthSelect, 0, 0},
};
const TableCount kCounts[] = {
    {CountedTable::Defaults, 67},
};
const DefaultSpot kDefaultRows[] = {
    {0, FG_PIXELFORMAT, tarv::kit::ValueForm::Int32, 257},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.counts = kCounts;
    e.defaultRows = kDefaultRows;
    e.registerCount = 156;
    e.registerSlots = kRegisterSlots;
    e.info = kInfo;
    e.guidsInImage = true;
    e.spotNodes = kSpotNodes;
    return e;
}

}  // namespace conformance::expected
