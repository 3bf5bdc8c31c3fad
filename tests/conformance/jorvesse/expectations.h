// Jorvesse's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"name", 4176, 0, 0, nullptr, 0, "Jorvesse"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.035620"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Area"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=area,color=gray,interface=cxp,lag=4"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 8 bit image processing, median noise filter, shading "
     "correction, dead pixel interpolation and lookup table for one CoaXPress grayscale area scan camera "
     "with "
     "4 ports (25GB/s) and supported transfer speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"first GUID", 1043, 0, 0, nullptr, 0, "0f5b6f0e-3c1d-4d8a-9e27-6a41b2c9d873"},
    {"file revision", 2176, 0, 0, nullptr, 2647, nullptr},
    {"board family", 2048, 0, 0, nullptr, 0x30000, nullptr},
    {"cameras", 1792, 0, 0, nullptr, 1, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"pixel format", 4352, 0, 0, "Mono8", 257, nullptr},
    {"gray format", 4352, 0, 0, "FG_GRAY", 3, nullptr},
    {"10-bit pixels are not Jorvesse's", 4352, 0, 0, "Mono10", FG_ERR_INVALID_PARAMETER, nullptr},
    {"16-bit output is not Jorvesse's", 4352, 0, 0, "FG_GRAY16", FG_ERR_INVALID_PARAMETER, nullptr},
    {"statistics source, listed twice", 4352, 0, 0, "PULSEGEN3", 3, nullptr},
    {"last output source", 4352, 0, 0, "NOT_INPUT_BYPASS", 11, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_gray", FG_ERR_INVALID_PARAMETER, nullptr},
    {"empty name", 4352, 0, 0, "", FG_ERR_INVALID_PARAMETER, nullptr},
    {"links of port 0", 4704, 0, 0, nullptr, 2, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 1", 4624, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 0", 4624, 0, 0, nullptr, 1, nullptr},
    {"port index with a flag", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port index of port 0", 4656, 0, 0, nullptr, 0, nullptr},
    {"unknown query", 4097, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Nodes after start-up (port in the second field).
const tarv::test_support::SpotNode kSpotNodes[] = {
    {FG_WIDTH, 0, PARAMETER_NODE_INT32, "Width", 3, 2, "pixel", 64, 16384, 32},
    {FG_SHADING_GAIN_NORMALIZATION_VALUE, 0, PARAMETER_NODE_DOUBLE, "Gain Normalization Value", 1, 1, "", 0,
     255, 0.015625},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, 0, PARAMETER_NODE_INT32,
     "Dead Pixel Interpolation Threshold", 7, 1, "", 0, 255, 1},
    {FG_PROCESSING_GAIN, 0, PARAMETER_NODE_DOUBLE, "Gain", 7, 1, "", 0, 256, 2.220446049250313e-16},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0, PARAMETER_NODE_DOUBLE, "Pixel Frequency", 1, 2, "MHz", 0, 2500,
     2.220446049250313e-16},
    {FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, PARAMETER_NODE_INT32, "Pattern Offset", 7, 2, "pixel value", 0,
     255, 1},
    {FG_TRIGGER_PULSEFORMGEN0_DELAY, 0, PARAMETER_NODE_DOUBLE, "Delay", 7, 1, "\xB5s", 0, 34000000, 0.016},
    {FG_SYSTEMMONITOR_FPGA_VCC_INT, 0, PARAMETER_NODE_DOUBLE, "FGPA Vcc Int", 1, 1, "V", -1000, 1000, 0},
};

// The register list: rows per process and spot slots (role, port, instance) of Helmsary's list without
// the region stage and the output-format registers.
const ProcessRegisters kRegistersPerProcess[] = {
    {"Process0", 65},
    {"Process1", 88},
};
const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {6, "Device1_Process0_LookupTable_LookupTable_LUTcontent", R::LutContent, 0, 0},
    {10, "Device1_Process0_Shading_ShadingBuffer_1_CoefficientFile 0", R::ShadingCoefficientFile, 0, 2},
    {55, "Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0},
    {73, "Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0},
    {75, "Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", R::BufferFillLevel, 0, 1},
    {76, "Device1_Process0_CameraSimulator_Enable_SelectSource", R::SimEnable, 0, 0},
    {111, "Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", R::InputStatsClearMinMax,
     0, 0},
    {152, "Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", R::ClearMissingFrame, 0, 0},
};

// 21 enumeration lists of 64 rows: the pixel formats (first) and output formats (16th) Jorvesse's one
// entry each.
// Helmsary's registry (129 rows shared with Kalmirot, ten of its own, each with a node), 48 read-only
// dispatch rows, the SDK's own ids forwarded.
const TableCount kCounts[] = {
    {CountedTable::Enumerations, 21},
    {CountedTable::EnumerationEntries, 64},
    {CountedTable::Parameters, 129 + 10},
    {CountedTable::TreeIds, 122 + 10},
};
const RouteIds kRouteIds[] = {
    {DispatchSide::Get, tarv::kit::DispatchRoute::Sdk, kSdkForwardedIds},
};
const RouteCount kRouteCounts[] = {
    {DispatchSide::Set, tarv::kit::DispatchRoute::ReadOnly, 48},
};
const EnumerationEntrySpot kEnumerationEntries[] = {
    {0, 0, 257, "Mono8", "Mono8"},
    {15, 0, 3, "Gray 8bit", "FG_GRAY"},
};

// The one-entry lists in the tree, and the initial limits the handlers later narrow (the y offset's
// 16777216, the downscale phase's 0xFFFFFFFE that the node holds as -2, the 8-bit pattern offset).
const RowValue kTreeRows[] = {
    {FG_PIXELFORMAT, RowField::EntryCount, 1},
    {FG_FORMAT, RowField::EntryCount, 1},
    {FG_YOFFSET, RowField::IntMax, 16777216},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, RowField::IntMax, 0xFFFFFFFE},
    {FG_CAMERASIMULATOR_PATTERN_OFFSET, RowField::IntMax, 255},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.counts = kCounts;
    e.routeIds = kRouteIds;
    e.routeCounts = kRouteCounts;
    e.treeRows = kTreeRows;
    e.enumerationEntries = kEnumerationEntries;
    e.registersPerProcess = kRegistersPerProcess;
    e.registerSlots = kRegisterSlots;
    e.info = kInfo;
    e.guidsInImage = true;
    e.spotNodes = kSpotNodes;
    return e;
}

}  // namespace conformance::expected
