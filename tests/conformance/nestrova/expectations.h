// Nestrova's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds the first design GUID alone).
const tarv::test_support::InfoQuery kInfo[] = {
    {"applet object", 848, 0, 0, nullptr, 1, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"name", 4176, 0, 0, nullptr, 0, "Nestrova"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.4.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.4.4.20170807.035847"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=line,color=rgb,interface=cxp,lag=4"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 8 bit image processing (per color component), white "
     "balancing and lookup table for one CoaXPress RGB line scan camera with 4 ports and supported transfer "
     "speed of CXP-1 (1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "4e0b7d21-93c6-4a58-b1f4-6d2a8c0e5f37"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "c81f3a96-2d57-4eb0-9c14-a7e5630b82d9"},
    {"links of port 0", 4704, 0, 0, nullptr, 8, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 0 present", 4624, 0, 0, nullptr, 1, nullptr},
    {"port 1 present", 4624, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 0, sub-index 0", 4656, 0, 0, nullptr, 0, nullptr},
    {"port 0, sub-index 1", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"colour format", 4352, 0, 0, "FG_COL24", 2, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", -1, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_col24", FG_ERR_INVALID_PARAMETER, nullptr},
    {"gray format", 4352, 0, 0, "FG_GRAY", FG_ERR_INVALID_PARAMETER, nullptr},
    {"between two queries", 4097, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Row counts of the tables.
const TableCount kCounts[] = {
    {CountedTable::Parameters, 104}, {CountedTable::Dispatch, 105}, {CountedTable::Cache, 68},
    {CountedTable::Tree, 97},        {CountedTable::Defaults, 51},  {CountedTable::ConfigKeys, 66},
    {CountedTable::EventAliases, 1},
};

// Tree rows: the width grid (8 in steps of 4, X offset up to 16376, is Elvanor's).
const RowValue kTreeRows[] = {
    {FG_WIDTH, RowField::IntMin, 32},      {FG_WIDTH, RowField::IntMax, 16384},
    {FG_WIDTH, RowField::IntInc, 16},      {FG_XOFFSET, RowField::IntMin, 0},
    {FG_XOFFSET, RowField::IntMax, 16352}, {FG_XOFFSET, RowField::IntInc, 16},
};

// The register list: its length, rows per process and spot slots (role, port, instance).
const ProcessRegisters kRegistersPerProcess[] = {
    {"Process0", 92},
    {"Process1", 3},
};

// Each slot names one register by its zero-based position in the register list, its full name, the
// role the suite knows it by, its port and its instance. Positions follow kRegistersPerProcess:
// Process0's 92 rows take 0 to 91 and Process1's 3 rows take 92 to 94. So slots up to 91 carry
// Process0 names and slots 93 and 94 carry Process1 names. The board status voltage row and both
// Process1 trigger rows answer for kAllPorts rather than port 0.
const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {8, "Device1_Process0_LookupTable_B_LUTcontent", R::LutContent, 0, 2},
    {12, "Device1_Process0_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 0, 0},
    {25, "Device1_Process0_BoardStatus_ChannelVoltage", R::ChannelVoltage, kAllPorts, 0},
    {29, "Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1},
    {37, "Device1_Process0_LineMirrorX_Memory_Mem6_XLength", R::LineMirrorMemoryLength, 0, 6},
    {42, "Device1_Process0_Buffer_0_DRAM_A_2_YLength", R::RoiHeight, 0, 2},
    {44, "Device1_Process0_Buffer_0_DRAM_A_1_XOffset", R::RoiXOffset, 0, 1},
    {48, "Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", R::BufferFillLevel, 0, 1},
    {50, "Device1_Process0_LineMirrorX_Enable_SelectSource", R::MirrorEnable, 0, 0},
    {59, "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", R::SimTriggerValveMode, 0, 0},
    {61, "Device1_Process0_WhiteBalance_White_BlueCoefficient", R::WhiteBalanceCoefficient, 0, 2},
    {63, "Device1_Process0_Trigger_Trigger_LineTriggerMode", R::LineTriggerMode, 0, 0},
    {83, "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", R::ImageTriggerBusy, 0, 0},
    {91, "Device1_Process0_Trigger_Trigger_SoftwareTrgInput", R::ImageSoftwareTriggerInput, 0, 0},
    {93, "Device1_Process1_Trigger_SetOut7_Mode", R::DigitalOutputMode, kAllPorts, 1},
    {94, "Device1_Process1_Trigger_InputStatus_Status", R::TriggerInputStatus, kAllPorts, 0},
};

// Builds the expectations the Expected tests read and hands them the tables above. Fields it does
// not assign are left as AppletExpectations constructs them, so this applet declares no tree
// entries or cache rows. Being inline lets the header be included by more than one file.
inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    // False because, as the kInfo comment says, the image holds only the first design GUID;
    // Pellucast, whose image holds both, sets true.
    e.guidsInImage = false;
    // One port, matching the "ports" info row that answers 1 and the port 1 rows that answer
    // FG_ERR_INVALID_PARAMETER.
    e.portCount = 1;
    e.counts = kCounts;
    // The width rows fit together: the widest X offset is the widest width less the narrowest,
    // 16384 − 32 = 16352, and both advance in steps of 16.
    e.treeRows = kTreeRows;
    // 95 is the sum of the per-process rows: 92 for Process0 plus 3 for Process1.
    e.registerCount = 95;
    e.registersPerProcess = kRegistersPerProcess;
    // Every slot position must lie below registerCount: the highest, 94, is the last of the 95
    // rows.
    e.registerSlots = kRegisterSlots;
    return e;
}

}  // namespace conformance::expected
