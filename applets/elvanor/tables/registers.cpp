// Elvanor's register list. The image paths of the two cameras are Process0 and Process1, each with its
// camera simulator, three colour lookup tables, white balance, line mirror, DRAM buffer and line-scan
// trigger. Applet properties and board status exist once, under Process0; the digital outputs and the
// input status word (Process2) serve both cameras: each camera writes them with its own DMA index and
// the later write wins.
#include "tables.h"

#include "tarv/kit/rgb_line_scan/tables.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::elvanor {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;

// clang-format off
constexpr kit::RegisterRow kBuffersAndFillLevels[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0, U::Written},  // 43
    {"Device1_Process0_LineMirrorX_Memory_Mem0_XLength", R::LineMirrorMemoryLength, 0, 0, U::Written},  // 44
    {"Device1_Process0_LineMirrorX_Memory_Mem1_XLength", R::LineMirrorMemoryLength, 0, 1, U::Written},  // 45
    {"Device1_Process0_LineMirrorX_AddrGen_LineWidthMinus1_Value", R::LineMirrorWidthMinus1, 0, 0, U::Written},  // 46
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 1, 0, U::Written},  // 47
    {"Device1_Process1_LineMirrorX_Memory_Mem0_XLength", R::LineMirrorMemoryLength, 1, 0, U::Written},  // 48
    {"Device1_Process1_LineMirrorX_Memory_Mem1_XLength", R::LineMirrorMemoryLength, 1, 1, U::Written},  // 49
    {"Device1_Process1_LineMirrorX_AddrGen_LineWidthMinus1_Value", R::LineMirrorWidthMinus1, 1, 0, U::Written},  // 50
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 0, 0, U::Written},  // 51
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 1, 0, U::Written},  // 52
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 0, 0, U::Written},  // 53
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 1, 0, U::Written},  // 54
    {"Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0, U::Read},  // 55
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0, U::Read},  // 56
    {"Device1_Process1_Overflow_OverflowOccurred", R::OverflowOccurred, 1, 0, U::Read},  // 57
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 1, 0, U::Read},  // 58
};
// clang-format on

}  // namespace

namespace rgb = kit::rgb_line_scan;

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList =
    kit::join(kit::rows::process0SimulatorSizeRegisters, rgb::process0ColourLutRegisters,
              kit::rows::process0TriggerWindowRegisters, kit::rows::process1SimulatorSizeRegisters,
              rgb::process1ColourLutRegisters, kit::rows::process1TriggerWindowRegisters,
              kit::rows::twoCameraPacketModeRegisters, kit::rows::appletBoardStatusRegisters,
              kit::rows::twoCameraImageSelectorRegisters, kBuffersAndFillLevels,
              kit::rows::twoCameraMirrorEnableRegisters, kit::rows::twoCameraSimulatorPatternRegisters,
              rgb::twoCameraWhiteBalanceRegisters, kit::rows::lineScanTriggerRegisters);

}  // namespace tarv::elvanor
