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
    e.info = kInfo;
    e.guidsInImage = true;
    e.cacheRows = kCacheRows;
    e.registerCount = 154;
    e.registersPerProcess = kRegistersPerProcess;
    e.registerSlots = kRegisterSlots;
    return e;
}

}  // namespace conformance::expected
