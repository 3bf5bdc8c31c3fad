// Mordaven's register list: the output's DynamicShift first, the simulator's size registers, the gray
// table, the set's trigger section and board status, then the Bayer applets' two DRAM buffers without
// their x offsets, cut in x by the X ROI range, the buffers' status and the output format's select, the
// set's simulator pattern and image selector and the set's trigger block.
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

// The last and the first 16-pixel word of the region within the buffers' lines.
constexpr kit::RegisterRow kXRoiTo[] = {
    {"Device1_Process0_Buffer_0_XROI_ROIRange_to", R::RoiXRangeTo, 0, 0, U::Written},  // 52
};
constexpr kit::RegisterRow kXRoiFrom[] = {
    {"Device1_Process0_Buffer_0_XROI_ROIRange_from", R::RoiXRangeFrom, 0, 0, U::Written},  // 55
};
// clang-format on

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList = kit::join(
    kDynamicShift, kit::rows::process0SimulatorSizeRegisters, kGrayTable, area::triggerCameraRegisters,
    kit::rows::appletBoardStatusRegisters, area::dramBufferXLengthRegisters, kXRoiTo,
    area::dramBufferYLengthRegisters, kXRoiFrom, area::dramBufferYOffsetRegisters,
    area::bufferStatusFormatSelectRegisters, area::simulatorSelectorRegisters, area::triggerBlockRegisters);

}  // namespace tarv::mordaven
