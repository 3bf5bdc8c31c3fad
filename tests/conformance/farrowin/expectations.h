// Farrowin's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"applet object", 848, 0, 0, nullptr, 0, nullptr},
    {"name", 4176, 0, 0, nullptr, 0, "Farrowin"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.2.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033345"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cxp,lag=2"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 12 bit image processing and lookup table for two "
     "CoaXPress grayscale line scan cameras with 2 ports and supported transfer speed of CXP-1 (1.250 Gbps) "
     "to "
     "CXP-6 (6.250 Gbps)."},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "3c1e8a52-6f0d-4b7e-9a21-58d4c2e7b913"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "a7f04d36-92b1-4e5c-b8d7-1f6e03c95a42"},
    {"links of port 0", 4704, 0, 0, nullptr, 2, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, 2, nullptr},
    {"links of port 2", 4704, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"12-bit pixel format", 4352, 0, 0, "Mono12", 259, nullptr},
    {"16-bit gray output", 4352, 0, 0, "FG_GRAY16", 1, nullptr},
    {"12-bit gray output", 4352, 0, 0, "FG_GRAY12", 22, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", -1, nullptr},
    {"Elvanor's pixel format", 4352, 0, 0, "RGB8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"Elvanor's colour format", 4352, 0, 0, "FG_COL24", FG_ERR_INVALID_PARAMETER, nullptr},
    {"name in lower case", 4352, 0, 0, "mono12", FG_ERR_INVALID_PARAMETER, nullptr},
    {"unknown query", 9999, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Start values of the gray path (not Elvanor's RGB8, FG_COL24 and 256-entry tables).
const RowValue kCacheRows[] = {
    {FG_PIXELFORMAT, RowField::Start, 257.0},
    {FG_FORMAT, RowField::Start, 3.0},
    {FG_LUT_VALUE, RowField::ElementCount, 4096},
};

// The gray line-scan tables: registry, dispatch, defaults and keys of a port section, the tree's ids.
const TableCount kCounts[] = {
    {CountedTable::Parameters, 99}, {CountedTable::Dispatch, 100}, {CountedTable::Defaults, 48},
    {CountedTable::ConfigKeys, 63}, {CountedTable::TreeIds, 92},
};

// The registry's order at the joins of its row groups, the gray table at index 60.
const RegistryRow kRegistryRows[] = {
    {55, "FG_CAMERASIMULATOR_PASSIVE"},
    {56, "FG_LUT_TYPE"},
    {60, "FG_LUT_VALUE", 300001, "Field with LUT Values."},
    {61, "FG_LUT_CUSTOM_FILE"},
    {98, "FG_DIGIO_INPUT"},
};

// 37 read-only rows; the gray table chooses its form by value type.
const RouteCount kRouteCounts[] = {
    {DispatchSide::Set, tarv::kit::DispatchRoute::ReadOnly, 37},
};
const DispatchSpot kDispatchRows[] = {
    {FG_LUT_VALUE, tarv::kit::DispatchRoute::ByValueType, tarv::kit::DispatchRoute::ByValueType,
     tarv::kit::ValueForm::Pointer, tarv::kit::Operation::LutValue, 0},
};

// Mono8 first; the gray output format and the lookup table's type by id.
const DefaultSpot kDefaultRows[] = {
    {0, FG_PIXELFORMAT, tarv::kit::ValueForm::Int32, 257},
    {kAnyIndex, FG_FORMAT, tarv::kit::ValueForm::Int32, 3},
    {kAnyIndex, FG_LUT_TYPE, tarv::kit::ValueForm::Int32, 3},
};

const ConfigKeySpot kConfigKeys[] = {
    {27, "FG_LUT_TYPE"},
    {62, "FG_DIGIO_INPUT"},
};

// The tree follows Farrowin's smallest width (32) in the width and X offset, with the 12-bit gain limit
// and a 4096-entry lookup table.
const RowValue kTreeRows[] = {
    {FG_WIDTH, RowField::IntMin, 32},
    {FG_WIDTH, RowField::IntMax, 16384},
    {FG_WIDTH, RowField::IntInc, 16},
    {FG_XOFFSET, RowField::IntMax, 16384 - 32},
    {FG_XOFFSET, RowField::IntInc, 16},
    {FG_PROCESSING_GAIN, RowField::Max, 4096.0},
    {FG_LUT_VALUE, RowField::ElementCount, 4096},
    {FG_LUT_VALUE, RowField::IntMax, 4095},
};

// No colour rows of Elvanor's: neither the white balance nor the colour tables, in any table.
const AbsentId kAbsentIds[] = {
    {CountedTable::Parameters, FG_SCALINGFACTOR_RED},   {CountedTable::Parameters, FG_SCALINGFACTOR_GREEN},
    {CountedTable::Parameters, FG_SCALINGFACTOR_BLUE},  {CountedTable::Parameters, FG_LUT_VALUE_RED},
    {CountedTable::Parameters, FG_LUT_VALUE_GREEN},     {CountedTable::Parameters, FG_LUT_VALUE_BLUE},
    {CountedTable::Dispatch, FG_SCALINGFACTOR_RED},     {CountedTable::Dispatch, FG_SCALINGFACTOR_GREEN},
    {CountedTable::Dispatch, FG_SCALINGFACTOR_BLUE},    {CountedTable::Dispatch, FG_LUT_VALUE_RED},
    {CountedTable::Dispatch, FG_LUT_VALUE_GREEN},       {CountedTable::Dispatch, FG_LUT_VALUE_BLUE},
    {CountedTable::Cache, FG_SCALINGFACTOR_RED},        {CountedTable::ConfigKeys, FG_SCALINGFACTOR_RED},
    {CountedTable::ConfigKeys, FG_SCALINGFACTOR_GREEN}, {CountedTable::ConfigKeys, FG_SCALINGFACTOR_BLUE},
};

// The register list: its length, rows per process and spot slots (role, port, instance).
const ProcessRegisters kRegistersPerProcess[] = {
    {"Process0", 82},
    {"Process1", 69},
    {"Process2", 3},
};

const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {0, "Device1_Process0_12BitSelector_PixelFormat_SelectSource", R::PixelDepthSelect, 0, 0},
    {6, "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", R::SimSequenceLength, 0,
     0},
    {7, "Device1_Process0_LookupTable_LookupTable_LUTcontent", R::LutContent, 0, 0},
    {11, "Device1_Process1_12BitSelector_PixelFormat_SelectSource", R::PixelDepthSelect, 1, 0},
    {21, "Device1_Process1_ImageHeight_ImageHeight", R::TriggerWindowImageHeight, 1, 0},
    {28, "Device1_Process0_BoardStatus_FpgaVccAux", R::FpgaVccAux, kAllPorts, 0},
    {42, "Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1},
    {46, "Device1_Process0_LineMirrorX_Memory_Mem3_XLength", R::LineMirrorMemoryLength, 0, 3},
    {54, "Device1_Process1_LineMirrorX_AddrGen_LineWidthMinus1_Value", R::LineMirrorWidthMinus1, 1, 0},
    {58, "Device1_Process1_Buffer_0_DRAM_A_1_YLength", R::RoiHeight, 1, 1},
    {62, "Device1_Process1_Buffer_0_DRAM_A_1_XOffset", R::RoiXOffset, 1, 1},
    {65, "Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", R::BufferFillLevel, 0, 1},
    {66, "Device1_Process1_Overflow_OverflowOccurred", R::OverflowOccurred, 1, 0},
    {72, "Device1_Process1_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 1, 0},
    {73, "Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", R::OutputBitAlignment, 0, 0},
    {92, "Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode", R::SimTriggerValveMode, 1, 0},
    {93, "Device1_Process0_Trigger_Trigger_LineTriggerMode", R::LineTriggerMode, 0, 0},
    {116, "Device1_Process1_Trigger_Trigger_EncoderCompensationCount", R::ShaftEncoderCompensationCount, 1,
     0},
    {134, "Device1_Process1_Trigger_Trigger_ImgTrgIsBusy", R::ImageTriggerBusy, 1, 0},
    {151, "Device1_Process2_Trigger_SetOut3_Mode", R::DigitalOutputMode, kAllPorts, 0},
    {152, "Device1_Process2_Trigger_SetOut7_Mode", R::DigitalOutputMode, kAllPorts, 1},
    {153, "Device1_Process2_Trigger_InputStatus_Status", R::TriggerInputStatus, kAllPorts, 0},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.counts = kCounts;
    e.registryRows = kRegistryRows;
    e.routeCounts = kRouteCounts;
    e.dispatchRows = kDispatchRows;
    e.defaultRows = kDefaultRows;
    e.configKeys = kConfigKeys;
    e.treeRows = kTreeRows;
    e.absentIds = kAbsentIds;
    e.info = kInfo;
    e.guidsInImage = true;
    e.cacheRows = kCacheRows;
    e.registerCount = 154;
    e.registersPerProcess = kRegistersPerProcess;
    e.registerSlots = kRegisterSlots;
    return e;
}

}  // namespace conformance::expected
