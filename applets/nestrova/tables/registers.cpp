// Nestrova's register list. The image path of the one camera is Process0: its camera simulator, three colour
// lookup tables, white balance, line mirror of eight memories, three DRAM buffers and line-scan trigger,
// with the applet properties and board status. The two digital outputs and the input status word are
// Process1's (the one-camera rows of the line-scan trigger).
#include "tables.h"

#include "tarv/kit/rgb_line_scan/tables.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::nestrova {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;
namespace rows = kit::rows;

// Instance of a buffer register = buffer (0 DRAM_A_0, 1 DRAM_A_1, 2 DRAM_A_2); of a mirror memory = memory.
// clang-format off
constexpr kit::RegisterRow kBuffersAndFillLevels[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0, U::Written},  // 28
    {"Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1, U::Written},  // 29
    {"Device1_Process0_Buffer_0_DRAM_A_2_XLength", R::RoiWidth, 0, 2, U::Written},  // 30
    {"Device1_Process0_LineMirrorX_Memory_Mem0_XLength", R::LineMirrorMemoryLength, 0, 0, U::Written},  // 31
    {"Device1_Process0_LineMirrorX_Memory_Mem1_XLength", R::LineMirrorMemoryLength, 0, 1, U::Written},  // 32
    {"Device1_Process0_LineMirrorX_Memory_Mem2_XLength", R::LineMirrorMemoryLength, 0, 2, U::Written},  // 33
    {"Device1_Process0_LineMirrorX_Memory_Mem3_XLength", R::LineMirrorMemoryLength, 0, 3, U::Written},  // 34
    {"Device1_Process0_LineMirrorX_Memory_Mem4_XLength", R::LineMirrorMemoryLength, 0, 4, U::Written},  // 35
    {"Device1_Process0_LineMirrorX_Memory_Mem5_XLength", R::LineMirrorMemoryLength, 0, 5, U::Written},  // 36
    {"Device1_Process0_LineMirrorX_Memory_Mem6_XLength", R::LineMirrorMemoryLength, 0, 6, U::Written},  // 37
    {"Device1_Process0_LineMirrorX_Memory_Mem7_XLength", R::LineMirrorMemoryLength, 0, 7, U::Written},  // 38
    {"Device1_Process0_LineMirrorX_AddrGen_LineWidthMinus1_Value", R::LineMirrorWidthMinus1, 0, 0, U::Written},  // 39
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 0, 0, U::Written},  // 40
    {"Device1_Process0_Buffer_0_DRAM_A_1_YLength", R::RoiHeight, 0, 1, U::Written},  // 41
    {"Device1_Process0_Buffer_0_DRAM_A_2_YLength", R::RoiHeight, 0, 2, U::Written},  // 42
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 0, 0, U::Written},  // 43
    {"Device1_Process0_Buffer_0_DRAM_A_1_XOffset", R::RoiXOffset, 0, 1, U::Written},  // 44
    {"Device1_Process0_Buffer_0_DRAM_A_2_XOffset", R::RoiXOffset, 0, 2, U::Written},  // 45
    {"Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0, U::Read},  // 46
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0, U::Read},  // 47
    {"Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", R::BufferFillLevel, 0, 1, U::Read},  // 48
    {"Device1_Process0_Buffer_0_DRAM_A_2_FillLevel", R::BufferFillLevel, 0, 2, U::Read},  // 49
};
// clang-format on

// Camera 0's rows of the two-camera groups, in their order.
constexpr auto kPacketMode = rows::portRows<1>(rows::twoCameraPacketModeRegisters, 0);
constexpr auto kImageSelector = rows::portRows<2>(rows::twoCameraImageSelectorRegisters, 0);
constexpr auto kMirrorEnable = rows::portRows<1>(rows::twoCameraMirrorEnableRegisters, 0);
constexpr auto kSimulatorPattern = rows::portRows<9>(rows::twoCameraSimulatorPatternRegisters, 0);
constexpr auto kWhiteBalance = rows::portRows<3>(kit::rgb_line_scan::twoCameraWhiteBalanceRegisters, 0);
constexpr auto kTrigger = rows::portRows<29>(rows::lineScanTriggerRegisters, 0);

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList =
    kit::join(rows::process0SimulatorSizeRegisters, kit::rgb_line_scan::process0ColourLutRegisters,
              rows::process0TriggerWindowRegisters, kPacketMode, rows::appletBoardStatusRegisters,
              kImageSelector, kBuffersAndFillLevels, kMirrorEnable, kSimulatorPattern, kWhiteBalance,
              kTrigger, rows::oneCameraDigitalInputsOutputsRegisters);

}  // namespace tarv::nestrova
