// Cindara's register list. The image paths of the two cameras are Process0 and Process1; the trigger
// block (Process2) is shared, with a TriggerCam section per camera. Board status, applet properties, the
// trigger-input block and the queue status word serve the whole board. Only camera 1 has a slave-mode
// register. Four coefficient-file names carry a blank before their last digit, as the design spells them.
#include "tables.h"

#include "tarv/kit/rows/joined.h"

namespace tarv::cindara {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;

// clang-format off
constexpr kit::RegisterRow kPort0LutAndShading[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", R::LutContent, 0, 0, U::Written},  // 6
    {"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 0", R::ShadingCoefficientFile, 0, 0, U::Written},  // 7
    {"Device1_Process0_Shading_ShadingBuffer_CoefficientFile 1", R::ShadingCoefficientFile, 0, 1, U::Written},  // 8
    {"Device1_Process0_Shading_ShadingBuffer_LoadCoefficients", R::ShadingLoadCoefficients, 0, 0, U::Written},  // 9
};

// Mirrors port 0's rows: the same names with Process1 and the port field set to 1. The fourth
// field tells coefficient file 0 from file 1. Each trailing number is the row's slot in
// registerList, since slot k is row k. Port 0's rows sit at 6..9 and port 1's at 40..43, so the
// kit places its own rows between the two groups.
constexpr kit::RegisterRow kPort1LutAndShading[] = {
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", R::LutContent, 1, 0, U::Written},  // 40
    {"Device1_Process1_Shading_ShadingBuffer_CoefficientFile 0", R::ShadingCoefficientFile, 1, 0, U::Written},  // 41
    {"Device1_Process1_Shading_ShadingBuffer_CoefficientFile 1", R::ShadingCoefficientFile, 1, 1, U::Written},  // 42
    {"Device1_Process1_Shading_ShadingBuffer_LoadCoefficients", R::ShadingLoadCoefficients, 1, 0, U::Written},  // 43
};

// Holds slots 84..105, interleaved by axis rather than by port. For each of X length, Y length, X
// offset and Y offset there is a buffer row and a shading-window row, port 0 first and then port
// 1. Only the X-length rows carry an UpdateROI register, so port 1's buffer width lands in slot 87
// and its shading width in 88. The last four rows are the per-port overflow flag and fill level,
// which are only read.
constexpr kit::RegisterRow kBuffers[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0, U::Written},  // 84
    {"Device1_Process0_Shading_ShadingBuffer_XLength", R::ShadingWindowXLength, 0, 0, U::Written},  // 85
    {"Device1_Process0_Shading_ShadingBuffer_UpdateROI", R::ShadingWindowUpdateRoi, 0, 0, U::Written},  // 86
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 1, 0, U::Written},  // 87
    {"Device1_Process1_Shading_ShadingBuffer_XLength", R::ShadingWindowXLength, 1, 0, U::Written},  // 88
    {"Device1_Process1_Shading_ShadingBuffer_UpdateROI", R::ShadingWindowUpdateRoi, 1, 0, U::Written},  // 89
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 0, 0, U::Written},  // 90
    {"Device1_Process0_Shading_ShadingBuffer_YLength", R::ShadingWindowYLength, 0, 0, U::Written},  // 91
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 1, 0, U::Written},  // 92
    {"Device1_Process1_Shading_ShadingBuffer_YLength", R::ShadingWindowYLength, 1, 0, U::Written},  // 93
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 0, 0, U::Written},  // 94
    {"Device1_Process0_Shading_ShadingBuffer_XOffset", R::ShadingWindowXOffset, 0, 0, U::Written},  // 95
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 1, 0, U::Written},  // 96
    {"Device1_Process1_Shading_ShadingBuffer_XOffset", R::ShadingWindowXOffset, 1, 0, U::Written},  // 97
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 0, 0, U::Written},  // 98
    {"Device1_Process0_Shading_ShadingBuffer_YOffset", R::ShadingWindowYOffset, 0, 0, U::Written},  // 99
    {"Device1_Process1_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 1, 0, U::Written},  // 100
    {"Device1_Process1_Shading_ShadingBuffer_YOffset", R::ShadingWindowYOffset, 1, 0, U::Written},  // 101
    {"Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0, U::Read},  // 102
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0, U::Read},  // 103
    {"Device1_Process1_Overflow_OverflowOccurred", R::OverflowOccurred, 1, 0, U::Read},  // 104
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 1, 0, U::Read},  // 105
};

// Holds slots 124..135. Most entries are port 0 and port 1 pairs of one register. The shading rows
// instead alternate enable and virtual-trash per port, so port 1's shading enable lands in slot
// 132.
constexpr kit::RegisterRow kSelectorsAndFilters[] = {
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 0, 0, U::Written},  // 124
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 1, 0, U::Written},  // 125
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 0, 0, U::Written},  // 126
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 1, 0, U::Written},  // 127
    {"Device1_Process0_NoiseFilter_Select_Value", R::NoiseFilterSelect, 0, 0, U::Written},  // 128
    {"Device1_Process1_NoiseFilter_Select_Value", R::NoiseFilterSelect, 1, 0, U::Written},  // 129
    {"Device1_Process0_Shading_EnableShading_SelectSource", R::ShadingEnable, 0, 0, U::Written},  // 130
    {"Device1_Process0_Shading_VirtualTrash_Enable_Value", R::ShadingVirtualTrash, 0, 0, U::Written},  // 131
    {"Device1_Process1_Shading_EnableShading_SelectSource", R::ShadingEnable, 1, 0, U::Written},  // 132
    {"Device1_Process1_Shading_VirtualTrash_Enable_Value", R::ShadingVirtualTrash, 1, 0, U::Written},  // 133
    {"Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value", R::DeadPixelReplacement, 0, 0, U::Written},  // 134
    {"Device1_Process1_NoiseFilter_EnableDeadPixelReplacement_Value", R::DeadPixelReplacement, 1, 0, U::Written},  // 135
};
// clang-format on

}  // namespace

// A row's slot is its index in this array. Lengthening or shortening any group shifts the slot of
// every later row, and the trailing slot comments then no longer match.
constexpr std::array<kit::RegisterRow, kRegisterCount> registerList = kit::rows::twoCameraAreaRegisters(
    kPort0LutAndShading, kPort1LutAndShading, kBuffers, kSelectorsAndFilters);

}  // namespace tarv::cindara
