// Mordaven's register list: the output's DynamicShift first, the simulator's size registers, the gray
// table, the set's trigger section and board status, then the two DRAM buffers cut in x by the X ROI range
// (no x offsets of their own), the buffers' status, the output format's select, the set's simulator pattern
// and image selector and the set's trigger block.
#include "tables.h"

namespace tarv::mordaven {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;

// clang-format off
constexpr kit::RegisterRow kDynamicShift[] = {
    {"Device1_Process0_OutputFormat_DynamicShift_Shift_Value", R::OutputDynamicShift, 0, 0, U::Written},  // 0
};

constexpr kit::RegisterRow kGrayTable[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", R::LutContent, 0, 0, U::Written},  // 7
};

// Both halves of the buffer take the same lines; the X ROI range gives the region's first and last
// 16-pixel word within them. Then the buffers' status and the output format's select.
constexpr kit::RegisterRow kBufferOutputFormat[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0, U::Written},  // 50
    {"Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1, U::Written},  // 51
    {"Device1_Process0_Buffer_0_XROI_ROIRange_to", R::RoiXRangeTo, 0, 0, U::Written},  // 52
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 0, 0, U::Written},  // 53
    {"Device1_Process0_Buffer_0_DRAM_A_1_YLength", R::RoiHeight, 0, 1, U::Written},  // 54
    {"Device1_Process0_Buffer_0_XROI_ROIRange_from", R::RoiXRangeFrom, 0, 0, U::Written},  // 55
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 0, 0, U::Written},  // 56
    {"Device1_Process0_Buffer_0_DRAM_A_1_YOffset", R::RoiYOffset, 0, 1, U::Written},  // 57
    {"Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0, U::Read},  // 58
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0, U::Read},  // 59
    {"Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", R::BufferFillLevel, 0, 1, U::Read},  // 60
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 0, 0, U::Written},  // 61
};
// clang-format on

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList =
    kit::join(kDynamicShift, kit::rows::process0SimulatorSizeRegisters, kGrayTable,
              area::triggerCameraRegisters, kit::rows::appletBoardStatusRegisters, kBufferOutputFormat,
              area::simulatorSelectorRegisters, area::triggerBlockRegisters);

}  // namespace tarv::mordaven
