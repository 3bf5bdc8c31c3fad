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

// Register slots where the components look by role: the
// DynamicShift, the gray table, the buffers' x lengths and X ROI range, the output format's select and the
// trigger registers whose slots differ from the Bayer applets'.
const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {0, "Device1_Process0_OutputFormat_DynamicShift_Shift_Value", R::OutputDynamicShift, 0, 0},
    {7, "Device1_Process0_LookupTable_LookupTable_LUTcontent", R::LutContent, 0, 0},
    {24, "Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select7_Select_Select", R::TriggerOutSource, 0,
     7},
    {36, "Device1_Process0_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 0, 0},
    {50, "Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0},
    {51, "Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1},
    {52, "Device1_Process0_Buffer_0_XROI_ROIRange_to", R::RoiXRangeTo, 0, 0},
    {55, "Device1_Process0_Buffer_0_XROI_ROIRange_from", R::RoiXRangeFrom, 0, 0},
    {57, "Device1_Process0_Buffer_0_DRAM_A_1_YOffset", R::RoiYOffset, 0, 1},
    {61, "Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 0, 0},
    {62, "Device1_Process0_CameraSimulator_Enable_SelectSource", R::SimEnable, 0, 0},
    {77, "Device1_Process1_Trigger_TriggerInput_InputStatus_Status", R::TriggerInputStatus, kAllPorts, 0},
    {88, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", R::InputStatsPulseCount, 0,
     0},
    {93, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", R::InputStatsClearMinMax,
     0, 0},
    {112, "Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay",
     R::PulseFormGenDelay, 0, 3},
    {131, "Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select", R::OutputStatsSource, 0, 0},
};

// The keys of a port section (78; 74 stored first, 64 handler steps): the custom shift right after
// FG_BITALIGNMENT, applied by its own handler.
const TableCount kCounts[] = {
    {CountedTable::ConfigKeys, 78},
    {CountedTable::ConfigKeysFirstPass, 74},
    {CountedTable::ConfigKeysSecondPass, 64},
};
const ConfigKeyRouting kConfigKeyRouting[] = {
    {9, FG_CUSTOM_BIT_SHIFT_RIGHT, tarv::kit::ConfigSave::Cached, tarv::kit::ConfigLoad::Handler, 0},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.counts = kCounts;
    e.configKeyRouting = kConfigKeyRouting;
    e.registerSlots = kRegisterSlots;
    e.info = kInfo;
    e.guidsInImage = true;
    e.spotNodes = kSpotNodes;
    return e;
}

}  // namespace conformance::expected
