// Kalmirot's register list: the 10-bit path switch first, the simulator's size registers, the three colour
// tables and the two BayerInit registers, the set's trigger section and board status, then the region
// stage and DRAM buffers without shading windows, the colour output format, the set's simulator pattern
// and image selector, white balance and the set's trigger block.
#include "tables.h"

namespace tarv::kalmirot {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;

// clang-format off
constexpr kit::RegisterRow kDepthSwitch[] = {
    {"Device1_Process0_To10Bit_Enable10Bit_SelectSource", R::PixelDepthSelect, 0, 0, U::Written},  // 0
};

// The colour tables (instance = colour: red, green, blue) and the BayerInit registers of the
// white-balance stage (instance 0) and the Bayer stage (instance 1).
constexpr kit::RegisterRow kColourTablesBayer[] = {
    {"Device1_Process0_LookupTable_R_LUTcontent", R::LutContent, 0, 0, U::Written},  // 7
    {"Device1_Process0_LookupTable_G_LUTcontent", R::LutContent, 0, 1, U::Written},  // 8
    {"Device1_Process0_LookupTable_B_LUTcontent", R::LutContent, 0, 2, U::Written},  // 9
    {"Device1_Process0_Bayer_White_BayerInit", R::BayerInit, 0, 0, U::Written},  // 10
    {"Device1_Process0_Bayer_Bayer_BayerInit", R::BayerInit, 0, 1, U::Written},  // 11
};

// The region stage before the DRAM buffers, which keep lines on a 25-pixel grid; the buffers' fill levels
// and the output format (the select and its three trash switches, instances 1 to 3).
constexpr kit::RegisterRow kRegionOutputFormat[] = {
    {"Device1_Process0_ROI_X_Length", R::RoiStageXLength, 0, 0, U::Written},  // 54
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0, U::Written},  // 55
    {"Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1, U::Written},  // 56
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 0, 0, U::Written},  // 57
    {"Device1_Process0_Buffer_0_DRAM_A_1_YLength", R::RoiHeight, 0, 1, U::Written},  // 58
    {"Device1_Process0_ROI_X_Offset", R::RoiStageXOffset, 0, 0, U::Written},  // 59
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 0, 0, U::Written},  // 60
    {"Device1_Process0_Buffer_0_DRAM_A_1_XOffset", R::RoiXOffset, 0, 1, U::Written},  // 61
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 0, 0, U::Written},  // 62
    {"Device1_Process0_Buffer_0_DRAM_A_1_YOffset", R::RoiYOffset, 0, 1, U::Written},  // 63
    {"Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0, U::Read},  // 64
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0, U::Read},  // 65
    {"Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", R::BufferFillLevel, 0, 1, U::Read},  // 66
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 0, 0, U::Written},  // 67
    {"Device1_Process0_OutputFormat_VirtualTrash16Bit_EnableTrash_Value", R::OutputFormatSelect, 0, 1, U::Written},  // 68
    {"Device1_Process0_OutputFormat_VirtualTrash8Bit_EnableTrash_Value", R::OutputFormatSelect, 0, 2, U::Written},  // 69
    {"Device1_Process0_OutputFormat_VirtualTrash10Bit_EnableTrash_Value", R::OutputFormatSelect, 0, 3, U::Written},  // 70
    {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", R::OutputBitAlignment, 0, 0, U::Written},  // 71
};

// The white-balance coefficients (instance = colour: red 0, green 1, blue 2), listed green, red, blue.
constexpr kit::RegisterRow kWhiteBalance[] = {
    {"Device1_Process0_Bayer_White_GreenCoefficient", R::WhiteBalanceCoefficient, 0, 1, U::Written},  // 83
    {"Device1_Process0_Bayer_White_RedCoefficient", R::WhiteBalanceCoefficient, 0, 0, U::Written},  // 84
    {"Device1_Process0_Bayer_White_BlueCoefficient", R::WhiteBalanceCoefficient, 0, 2, U::Written},  // 85
};
// clang-format on

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList =
    kit::join(kDepthSwitch, kit::rows::process0SimulatorSizeRegisters, kColourTablesBayer,
              area::triggerCameraRegisters, kit::rows::appletBoardStatusRegisters, kRegionOutputFormat,
              area::simulatorSelectorRegisters, kWhiteBalance, area::triggerBlockRegisters);

}  // namespace tarv::kalmirot
