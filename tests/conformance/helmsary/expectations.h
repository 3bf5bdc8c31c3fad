// Helmsary's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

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

// Nodes after start-up (port in the second field).
const tarv::test_support::SpotNode kSpotNodes[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16288, 16},
    // After start-up the region bounds the X offset by the width in use: 16288 - 1024.
    {FG_XOFFSET, 0, PARAMETER_NODE_INT32, "XOffset", 3, 2, "pixel", 0, 15264, 16},
    {FG_HEIGHT, 0, PARAMETER_NODE_INT32, "Height", 3, 2, "pixel", 2, 65535, 1},
    {FG_TRIGGERIN_DEBOUNCE, 0, PARAMETER_NODE_DOUBLE, "Input Debounce", 7, 1, "\xB5s", 0.048, 1.512, 0.024},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, 0, PARAMETER_NODE_DOUBLE, "Signal Width", 7, 1, "\xB5s", 1, 34359738.36,
     0.016},
    // Read-only after start-up: the start mode is not the custom value.
    {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, PARAMETER_NODE_DOUBLE, "Gain Normalization Value", 1, 1, "", 0,
     1023, 0.000244140625},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, PARAMETER_NODE_INT32,
     "Dead Pixel Interpolation Threshold", 7, 1, "", 0, 1023, 1},
    {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, 1024, 2.220446049250313e-16},
    {FG_SHADING_APPLY_SETTINGS, 0, PARAMETER_NODE_ENUM, "Apply Settings ", 3, 1, "", 0, 0, 0},
    {FG_TRIGGEROUT_SELECT7, 0, PARAMETER_NODE_ENUM, "Output 7", 7, 1, "", 0, 0, 0},
    {FG_FILLLEVEL, 0, PARAMETER_NODE_INT32, "Buffer fill level", 1, 1, "%", 0, 100, 1},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = true;
    e.spotNodes = kSpotNodes;
    return e;
}

}  // namespace conformance::expected
