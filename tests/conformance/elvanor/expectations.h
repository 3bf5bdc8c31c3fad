// Elvanor's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds both design GUIDs).
const tarv::test_support::InfoQuery kInfo[] = {
    {"applet object", 848, 0, 0, nullptr, 1, nullptr},
    {"name", 4176, 0, 0, nullptr, 0, "Elvanor"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.2.4.20170807.033424"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cxp,lag=2"},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "9771963f-4869-462f-ac59-8242cf4a3250"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "f5c8815c-f174-475c-8ebe-eaebd822bb94"},
    {"links of port 0", 4704, 0, 0, nullptr, 8, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, 8, nullptr},
    {"links of port 2", 4704, 2, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"colour format", 4352, 0, 0, "FG_COL24", 2, nullptr},
    {"pixel format", 4352, 0, 0, "RGB8", 1025, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", -1, nullptr},
    {"multi-buffer gated mode", 4352, 0, 0, "ASYNC_GATED_MULTIFRAME", 6, nullptr},
    {"gray pixel format", 4352, 0, 0, "Mono8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_col24", FG_ERR_INVALID_PARAMETER, nullptr},
};

// The register list: its length, rows per process and spot slots (role, port, instance).
const ProcessRegisters kRegistersPerProcess[] = {
    {"Process0", 78},
    {"Process1", 65},
    {"Process2", 3},
};

const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {0, "Device1_Process0_CameraSimulator_Size_ImageWidth", R::SimImageWidth, 0, 0},
    {8, "Device1_Process0_LookupTable_B_LUTcontent", R::LutContent, 0, 2},
    {9, "Device1_Process0_Trigger_Trigger_YOffset", R::TriggerWindowYOffset, 0, 0},
    {23, "Device1_Process1_ImageHeight_ImageHeight", R::TriggerWindowImageHeight, 1, 0},
    {26, "Device1_Process0_AppletProperties_AppletUid", R::AppletUid, kAllPorts, 0},
    {38, "Device1_Process0_BoardStatus_ChannelVoltage", R::ChannelVoltage, kAllPorts, 0},
    {45, "Device1_Process0_LineMirrorX_Memory_Mem1_XLength", R::LineMirrorMemoryLength, 0, 1},
    {50, "Device1_Process1_LineMirrorX_AddrGen_LineWidthMinus1_Value", R::LineMirrorWidthMinus1, 1, 0},
    {60, "Device1_Process1_LineMirrorX_Enable_SelectSource", R::MirrorEnable, 1, 0},
    {81, "Device1_Process0_WhiteBalance_White_BlueCoefficient", R::WhiteBalanceCoefficient, 0, 2},
    {84, "Device1_Process1_WhiteBalance_White_GreenCoefficient", R::WhiteBalanceCoefficient, 1, 1},
    {108, "Device1_Process1_Trigger_Trigger_EncoderCompensationCount", R::ShaftEncoderCompensationCount, 1,
     0},
    {128, "Device1_Process1_Trigger_Trigger_ImgTrgInSource", R::ImageTriggerSource, 1, 0},
    {143, "Device1_Process2_Trigger_SetOut3_Mode", R::DigitalOutputMode, kAllPorts, 0},
    {144, "Device1_Process2_Trigger_SetOut7_Mode", R::DigitalOutputMode, kAllPorts, 1},
    {145, "Device1_Process2_Trigger_InputStatus_Status", R::TriggerInputStatus, kAllPorts, 0},
};

inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    e.guidsInImage = true;
    e.registerCount = 146;
    e.registersPerProcess = kRegistersPerProcess;
    e.registerSlots = kRegisterSlots;
    return e;
}

}  // namespace conformance::expected
