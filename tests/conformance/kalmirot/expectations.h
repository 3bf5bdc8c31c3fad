// Kalmirot's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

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

// Nodes after start-up (port in the second field).
const tarv::test_support::SpotNode kSpotNodes[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 32, 16368, 16},
    // After start-up the region bounds each offset by the size in use (1024 x 1024).
    {FG_XOFFSET, 0, PARAMETER_NODE_INT32, "XOffset", 3, 2, "pixel", 0, 15344, 16},
    {FG_YOFFSET, 0, PARAMETER_NODE_INT32, "YOffset", 3, 2, "pixel", 0, 64511, 1},
    {FG_SCALINGFACTOR_GREEN, 0, PARAMETER_NODE_DOUBLE, "Green Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_SCALINGFACTOR_RED, 0, PARAMETER_NODE_DOUBLE, "Red Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_SCALINGFACTOR_BLUE, 0, PARAMETER_NODE_DOUBLE, "Blue Gain", 7, 1, "", 0, 3.9990234375, 0.0009765625},
    {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, 1024, 2.220446049250313e-16},
    {FG_FORMAT, 0, PARAMETER_NODE_ENUM, "Output Format", 3, 1, "", 0, 0, 0},
    {FG_PIXELFORMAT, 0, PARAMETER_NODE_ENUM, "Pixel Format", 7, 1, "", 0, 0, 0},
    // Read-only in the frame-rate mode start-up leaves; its maximum the simulator's 2500 MHz.
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0, PARAMETER_NODE_DOUBLE, "Pixel Frequency", 1, 2, "MHz", 0, 2500,
     2.220446049250313e-16},
};

// The single-camera set's registry and tree as Jorvesse's: 129 shared rows and Kalmirot's own six (three
// colour tables, three white-balance gains), each with a node.
const TableCount kCounts[] = {
    {CountedTable::Parameters, 129 + 6},      {CountedTable::TreeIds, 122 + 6},
    {CountedTable::ConfigKeys, 80},           {CountedTable::ConfigKeysFirstPass, 76},
    {CountedTable::ConfigKeysSecondPass, 66},
};

// The white balance's keys in place of the shading's, green first.
const ConfigKeySpot kConfigKeys[] = {
    {32, "FG_SCALINGFACTOR_GREEN"},
    {34, "FG_SCALINGFACTOR_BLUE"},
};

// Register slots where the components look by role: the depth
// switch, the colour tables (instance = colour), the two BayerInit stages, the region stage, the output
// format's select and trash switches, and the white-balance coefficients listed green, red, blue.
const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {0, "Device1_Process0_To10Bit_Enable10Bit_SelectSource", R::PixelDepthSelect, 0, 0},
    {7, "Device1_Process0_LookupTable_R_LUTcontent", R::LutContent, 0, 0},
    {9, "Device1_Process0_LookupTable_B_LUTcontent", R::LutContent, 0, 2},
    {10, "Device1_Process0_Bayer_White_BayerInit", R::BayerInit, 0, 0},
    {11, "Device1_Process0_Bayer_Bayer_BayerInit", R::BayerInit, 0, 1},
    {39, "Device1_Process1_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", R::SequencerClearDownscale, 0,
     0},
    {54, "Device1_Process0_ROI_X_Length", R::RoiStageXLength, 0, 0},
    {59, "Device1_Process0_ROI_X_Offset", R::RoiStageXOffset, 0, 0},
    {67, "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 0, 0},
    {70, "Device1_Process0_OutputFormat_VirtualTrash10Bit_EnableTrash_Value", R::OutputFormatSelect, 0, 3},
    {71, "Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", R::OutputBitAlignment, 0, 0},
    {83, "Device1_Process0_Bayer_White_GreenCoefficient", R::WhiteBalanceCoefficient, 0, 1},
    {84, "Device1_Process0_Bayer_White_RedCoefficient", R::WhiteBalanceCoefficient, 0, 0},
    {92, "Device1_Process0_Camera_StatusGPICam_Status", R::CameraGpiStatus, 0, 0},
    {106, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", R::InputStatsClearMinMax,
     0, 0},
    {144, "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select", R::OutputStatsSource, 0, 0},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.registerSlots = kRegisterSlots;
    e.counts = kCounts;
    e.configKeys = kConfigKeys;
    e.info = kInfo;
    e.guidsInImage = true;
    e.spotNodes = kSpotNodes;
    return e;
}

}  // namespace conformance::expected
