// Orlandry's documented answers and rows, as literals: the suite's Expected tests check them against the
// built library and its definition.
#pragma once

#include "expectations_support.h"

namespace conformance::expected {

// Info without an applet object (the image holds the first design GUID alone).
const tarv::test_support::InfoQuery kInfo[] = {
    {"applet object", 848, 0, 0, nullptr, 0, nullptr},
    {"ports", 4608, 0, 0, nullptr, 1, nullptr},
    {"name", 4176, 0, 0, nullptr, 0, "Orlandry"},
    {"version", 4192, 0, 0, nullptr, 0, "3.0.4.4"},
    {"build", 4208, 0, 0, nullptr, 0, "3.0.4.4.20170807.035742"},
    {"category", 4112, 0, 0, nullptr, 0, "Ostravine:Line"},
    {"tags", 4128, 0, 0, nullptr, 0,
     "class=standard,family=acquisition,type=single,sensortype=line,color=gray,interface=cxp,lag=4"},
    {"description", 4096, 0, 0, nullptr, 0,
     "Ostravial with support of Rushline technology, 8 bit image processing, and lookup table for one "
     "CoaXPress grayscale line scan camera with 4 ports (25GB/s) and supported transfer speed of CXP-1 "
     "(1.250 Gbps) to CXP-6 (6.250 Gbps)."},
    {"first design GUID", 1043, 0, 0, nullptr, 0, "2b15de87-a968-4e8e-b963-1d9dd85b9823"},
    {"second design GUID", 1044, 0, 0, nullptr, 0, "855a8bca-9a78-4449-9007-0d5ae4b10dc0"},
    {"links of port 0", 4704, 0, 0, nullptr, 2, nullptr},
    {"links of port 1", 4704, 1, 0, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"port 0 present", 4624, 0, 0, nullptr, 1, nullptr},
    {"port 0, sub-index 1", 4656, 0, 1, nullptr, FG_ERR_INVALID_PARAMETER, nullptr},
    {"pixel format", 4352, 0, 0, "Mono8", 257, nullptr},
    {"gray format", 4352, 0, 0, "FG_GRAY", 3, nullptr},
    {"Nestrova's pixel format", 4352, 0, 0, "RGB8", FG_ERR_INVALID_PARAMETER, nullptr},
    {"Nestrova's colour format", 4352, 0, 0, "FG_COL24", FG_ERR_INVALID_PARAMETER, nullptr},
    {"Farrowin's 12-bit pixel format", 4352, 0, 0, "Mono12", FG_ERR_INVALID_PARAMETER, nullptr},
    {"software trigger source", 4352, 0, 0, "TRGINSOFTWARE", -1, nullptr},
    {"name in lower case", 4352, 0, 0, "fg_gray", FG_ERR_INVALID_PARAMETER, nullptr},
    {"between two queries", 4097, 0, 0, nullptr, FG_ERR_SHADING_NOT_SUPPORTED, nullptr},
};

// Row counts of the tables.
const TableCount kCounts[] = {
    {CountedTable::Registers, 82},  {CountedTable::Parameters, 99},  {CountedTable::Dispatch, 100},
    {CountedTable::Cache, 63},      {CountedTable::Tree, 92},        {CountedTable::Defaults, 48},
    {CountedTable::ConfigKeys, 63}, {CountedTable::EventAliases, 1},
};

// Tree rows: the width grid and the 8-bit table (Farrowin's grid is 32 in steps of 16, its table 4096
// entries).
const RowValue kTreeRows[] = {
    {FG_WIDTH, RowField::IntMin, 64},
    {FG_WIDTH, RowField::IntMax, 16384},
    {FG_WIDTH, RowField::IntInc, 32},
    {FG_XOFFSET, RowField::IntMin, 0},
    {FG_XOFFSET, RowField::IntMax, 16320},
    {FG_XOFFSET, RowField::IntInc, 32},
    {FG_LUT_VALUE, RowField::ElementCount, 256},
    {FG_LUT_VALUE, RowField::IntMax, 255},
    {FG_PROCESSING_GAIN, RowField::Max, 256.0},
    {FG_PIXELFORMAT, RowField::EntryCount, 1},
    {FG_FORMAT, RowField::EntryCount, 1},
};

// The one entry of each format list: Mono8 and the 8-bit gray output.
const TreeEntry kTreeEntries[] = {
    {FG_PIXELFORMAT, 0, 0, 257, "Mono8"},
    {FG_FORMAT, 0, 0, 3, "Gray 8bit", "FG_GRAY"},
};

// Start values of the gray path (not Nestrova's colour path).
const RowValue kCacheRows[] = {
    {FG_PIXELFORMAT, RowField::Start, 257.0},
    {FG_FORMAT, RowField::Start, 3.0},
    {FG_LUT_VALUE, RowField::ElementCount, 256},
};

// The register list: its length, rows per process and spot slots (role, port, instance).
const ProcessRegisters kRegistersPerProcess[] = {
    {"Process0", 79},
    {"Process1", 3},
};

// Same layout as Nestrova's slots, but the positions follow this applet's list. Process0's 79 rows
// take 0 to 78 and Process1's 3 rows take 79 to 81, so slot 78 is the last Process0 row and slot
// 80 the middle Process1 row. Several roles here are absent from Nestrova's slots: the simulator
// sequence length, the image-height trigger window, the phase selector, the overflow flag and the
// shaft-encoder compensation count. The channel voltage and SetOut7 rows answer for kAllPorts.
const tarv::test_support::RegisterSlot kRegisterSlots[] = {
    {5, "Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", R::SimSequenceLength, 0,
     0},
    {6, "Device1_Process0_LookupTable_LookupTable_LUTcontent", R::LutContent, 0, 0},
    {9, "Device1_Process0_ImageHeight_ImageHeight", R::TriggerWindowImageHeight, 0, 0},
    {10, "Device1_Process0_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 0, 0},
    {23, "Device1_Process0_BoardStatus_ChannelVoltage", R::ChannelVoltage, kAllPorts, 0},
    {25, "Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 0, 0},
    {27, "Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1},
    {30, "Device1_Process0_LineMirrorX_Memory_Mem2_XLength", R::LineMirrorMemoryLength, 0, 2},
    {32, "Device1_Process0_LineMirrorX_AddrGen_LineWidthMinus1_Value", R::LineMirrorWidthMinus1, 0, 0},
    {34, "Device1_Process0_Buffer_0_DRAM_A_1_YLength", R::RoiHeight, 0, 1},
    {36, "Device1_Process0_Buffer_0_DRAM_A_1_XOffset", R::RoiXOffset, 0, 1},
    {37, "Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0},
    {38, "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0},
    {40, "Device1_Process0_LineMirrorX_Enable_SelectSource", R::MirrorEnable, 0, 0},
    {46, "Device1_Process0_CameraSimulator_ControlPixelClock_Mode", R::SimPixelClockMode, 0, 0},
    {49, "Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", R::SimTriggerValveMode, 0, 0},
    {61, "Device1_Process0_Trigger_Trigger_EncoderCompensationCount", R::ShaftEncoderCompensationCount, 0, 0},
    {70, "Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", R::ImageTriggerBusy, 0, 0},
    {78, "Device1_Process0_Trigger_Trigger_SoftwareTrgInput", R::ImageSoftwareTriggerInput, 0, 0},
    {80, "Device1_Process1_Trigger_SetOut7_Mode", R::DigitalOutputMode, kAllPorts, 1},
};

// Unlike Nestrova's builder, this one also hands over tree entries and cache rows. Orlandry's
// expectations therefore include the one-entry format lists and the gray path's start values.
inline AppletExpectations expectations() {
    AppletExpectations e;
    e.info = kInfo;
    // False as for Nestrova: the kInfo comment puts only the first design GUID in the image.
    e.guidsInImage = false;
    // One port: the "ports" row answers 1 and port 0 is present, while the port 1 links row and
    // the port 0 sub-index 1 row are refused.
    e.portCount = 1;
    e.counts = kCounts;
    // The width grid is coarser than Nestrova's: minimum 64 in steps of 32, so the X offset stops
    // at 16384 − 64 = 16320. The table rows give 256 entries of at most 255, an 8-bit table.
    e.treeRows = kTreeRows;
    // The two entries agree with the info answers: Mono8 is 257 and FG_GRAY is 3 in both kInfo and
    // kTreeEntries. Each list holds one entry, as the EntryCount rows say.
    e.treeEntries = kTreeEntries;
    // The start values 257.0 and 3.0 are the same Mono8 and FG_GRAY numbers, so the expected start
    // is the only format each list offers.
    e.cacheRows = kCacheRows;
    // 82 appears in three places and must agree in all of them: the Registers count in kCounts,
    // here, and Process0's 79 plus Process1's 3.
    e.registerCount = 82;
    e.registersPerProcess = kRegistersPerProcess;
    // Every slot position must lie below registerCount; the highest, 80, leaves room for the third
    // Process1 row at 81.
    e.registerSlots = kRegisterSlots;
    return e;
}

}  // namespace conformance::expected
