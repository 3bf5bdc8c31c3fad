// The register list of the gray line-scan applets. The image paths of the two cameras are Process0 and
// Process1, each with a 12-bit pixel-format selector, its camera simulator, one lookup table, two DRAM
// buffers (DRAM_A_0 and DRAM_A_1, each with its own line length, frame height, x offset and fill level), a
// line mirror of four memories, the output format and the line-scan trigger. Applet properties and board
// status exist once, under Process0; the digital outputs and the input status word (Process2) serve both
// cameras.
#include "tarv/kit/rows/registers.h"
#include "tarv/kit/gray_line_scan/tables.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::kit::gray_line_scan {
namespace {

using R = RegisterRole;
using U = RegisterUse;

// clang-format off
constexpr RegisterRow kPort0Selector[] = {
    {"Device1_Process0_12BitSelector_PixelFormat_SelectSource", R::PixelDepthSelect, 0, 0, U::Written},  // 0
};

constexpr RegisterRow kPort0Lut[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", R::LutContent, 0, 0, U::Written},  // 7
};

constexpr RegisterRow kPort1Selector[] = {
    {"Device1_Process1_12BitSelector_PixelFormat_SelectSource", R::PixelDepthSelect, 1, 0, U::Written},  // 11
};

constexpr RegisterRow kPort1Lut[] = {
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", R::LutContent, 1, 0, U::Written},  // 18
};

constexpr RegisterRow kPacketModes[] = {
    {"Device1_Process0_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 0, 0, U::Written},  // 22
    {"Device1_Process1_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 1, 0, U::Written},  // 23
};

// Instance of a buffer register = buffer (0 DRAM_A_0, 1 DRAM_A_1); of a mirror memory = memory.
constexpr RegisterRow kBuffersMirrorsAndOutput[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0, U::Written},  // 41
    {"Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1, U::Written},  // 42
    {"Device1_Process0_LineMirrorX_Memory_Mem0_XLength", R::LineMirrorMemoryLength, 0, 0, U::Written},  // 43
    {"Device1_Process0_LineMirrorX_Memory_Mem1_XLength", R::LineMirrorMemoryLength, 0, 1, U::Written},  // 44
    {"Device1_Process0_LineMirrorX_Memory_Mem2_XLength", R::LineMirrorMemoryLength, 0, 2, U::Written},  // 45
    {"Device1_Process0_LineMirrorX_Memory_Mem3_XLength", R::LineMirrorMemoryLength, 0, 3, U::Written},  // 46
    {"Device1_Process0_LineMirrorX_AddrGen_LineWidthMinus1_Value", R::LineMirrorWidthMinus1, 0, 0, U::Written},  // 47
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 1, 0, U::Written},  // 48
    {"Device1_Process1_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 1, 1, U::Written},  // 49
    {"Device1_Process1_LineMirrorX_Memory_Mem0_XLength", R::LineMirrorMemoryLength, 1, 0, U::Written},  // 50
    {"Device1_Process1_LineMirrorX_Memory_Mem1_XLength", R::LineMirrorMemoryLength, 1, 1, U::Written},  // 51
    {"Device1_Process1_LineMirrorX_Memory_Mem2_XLength", R::LineMirrorMemoryLength, 1, 2, U::Written},  // 52
    {"Device1_Process1_LineMirrorX_Memory_Mem3_XLength", R::LineMirrorMemoryLength, 1, 3, U::Written},  // 53
    {"Device1_Process1_LineMirrorX_AddrGen_LineWidthMinus1_Value", R::LineMirrorWidthMinus1, 1, 0, U::Written},  // 54
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 0, 0, U::Written},  // 55
    {"Device1_Process0_Buffer_0_DRAM_A_1_YLength", R::RoiHeight, 0, 1, U::Written},  // 56
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 1, 0, U::Written},  // 57
    {"Device1_Process1_Buffer_0_DRAM_A_1_YLength", R::RoiHeight, 1, 1, U::Written},  // 58
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 0, 0, U::Written},  // 59
    {"Device1_Process0_Buffer_0_DRAM_A_1_XOffset", R::RoiXOffset, 0, 1, U::Written},  // 60
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 1, 0, U::Written},  // 61
    {"Device1_Process1_Buffer_0_DRAM_A_1_XOffset", R::RoiXOffset, 1, 1, U::Written},  // 62
    {"Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0, U::Read},  // 63
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0, U::Read},  // 64
    {"Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", R::BufferFillLevel, 0, 1, U::Read},  // 65
    {"Device1_Process1_Overflow_OverflowOccurred", R::OverflowOccurred, 1, 0, U::Read},  // 66
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 1, 0, U::Read},  // 67
    {"Device1_Process1_Buffer_0_DRAM_A_1_FillLevel", R::BufferFillLevel, 1, 1, U::Read},  // 68
};

constexpr RegisterRow kOutputFormat[] = {
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 0, 0, U::Written},  // 71
    {"Device1_Process1_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 1, 0, U::Written},  // 72
    {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", R::OutputBitAlignment, 0, 0, U::Written},  // 73
    {"Device1_Process1_OutputFormat_FG_BITALIGNMENT_Value", R::OutputBitAlignment, 1, 0, U::Written},  // 74
};
// clang-format on

}  // namespace

constexpr std::array<RegisterRow, kRegisterCount> registerList = join(
    kPort0Selector, rows::process0SimulatorSizeRegisters, kPort0Lut, rows::process0TriggerWindowRegisters,
    kPort1Selector, rows::process1SimulatorSizeRegisters, kPort1Lut, rows::process1TriggerWindowRegisters,
    kPacketModes, rows::appletBoardStatusRegisters, rows::twoCameraImageSelectorRegisters,
    kBuffersMirrorsAndOutput, rows::twoCameraMirrorEnableRegisters, kOutputFormat,
    rows::twoCameraSimulatorPatternRegisters, rows::lineScanTriggerRegisters);

}  // namespace tarv::kit::gray_line_scan
