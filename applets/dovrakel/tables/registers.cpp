// Dovrakel's register list. The image paths of the two cameras are Process0 and Process1, each with its
// three colour lookup tables, its white-balance stage and its Bayer stage; the trigger block (Process2) is
// shared, with a TriggerCam section per camera. Board status, applet properties, the trigger-input block and
// the queue status word serve the whole board. Only camera 1 has a slave-mode register, so its trigger
// block is one register longer than camera 0's.
#include "tables.h"

#include "tarv/kit/rows/joined.h"

namespace tarv::dovrakel {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;

// clang-format off
constexpr kit::RegisterRow kPort0LutAndBayer[] = {
    {"Device1_Process0_LookupTable_R_LUTcontent", R::LutContent, 0, 0, U::Written},  // 6
    {"Device1_Process0_LookupTable_G_LUTcontent", R::LutContent, 0, 1, U::Written},  // 7
    {"Device1_Process0_LookupTable_B_LUTcontent", R::LutContent, 0, 2, U::Written},  // 8
    {"Device1_Process0_Bayer_White_BayerInit", R::BayerInit, 0, 0, U::Written},  // 9
    {"Device1_Process0_Bayer_Bayer_BayerInit", R::BayerInit, 0, 1, U::Written},  // 10
};

constexpr kit::RegisterRow kPort1LutAndBayer[] = {
    {"Device1_Process1_LookupTable_R_LUTcontent", R::LutContent, 1, 0, U::Written},  // 41
    {"Device1_Process1_LookupTable_G_LUTcontent", R::LutContent, 1, 1, U::Written},  // 42
    {"Device1_Process1_LookupTable_B_LUTcontent", R::LutContent, 1, 2, U::Written},  // 43
    {"Device1_Process1_Bayer_White_BayerInit", R::BayerInit, 1, 0, U::Written},  // 44
    {"Device1_Process1_Bayer_Bayer_BayerInit", R::BayerInit, 1, 1, U::Written},  // 45
};

constexpr kit::RegisterRow kBuffers[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0, U::Written},  // 86
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 1, 0, U::Written},  // 87
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 0, 0, U::Written},  // 88
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 1, 0, U::Written},  // 89
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 0, 0, U::Written},  // 90
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 1, 0, U::Written},  // 91
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 0, 0, U::Written},  // 92
    {"Device1_Process1_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 1, 0, U::Written},  // 93
    {"Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0, U::Read},  // 94
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0, U::Read},  // 95
    {"Device1_Process1_Overflow_OverflowOccurred", R::OverflowOccurred, 1, 0, U::Read},  // 96
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 1, 0, U::Read},  // 97
};

constexpr kit::RegisterRow kSelectorsAndWhiteBalance[] = {
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 0, 0, U::Written},  // 116
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 1, 0, U::Written},  // 117
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 0, 0, U::Written},  // 118
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 1, 0, U::Written},  // 119
    {"Device1_Process0_Bayer_White_GreenCoefficient", R::WhiteBalanceCoefficient, 0, 1, U::Written},  // 120
    {"Device1_Process1_Bayer_White_GreenCoefficient", R::WhiteBalanceCoefficient, 1, 1, U::Written},  // 121
    {"Device1_Process0_Bayer_White_RedCoefficient", R::WhiteBalanceCoefficient, 0, 0, U::Written},  // 122
    {"Device1_Process1_Bayer_White_RedCoefficient", R::WhiteBalanceCoefficient, 1, 0, U::Written},  // 123
    {"Device1_Process0_Bayer_White_BlueCoefficient", R::WhiteBalanceCoefficient, 0, 2, U::Written},  // 124
    {"Device1_Process1_Bayer_White_BlueCoefficient", R::WhiteBalanceCoefficient, 1, 2, U::Written},  // 125
};
// clang-format on

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList = kit::rows::twoCameraAreaRegisters(
    kPort0LutAndBayer, kPort1LutAndBayer, kBuffers, kSelectorsAndWhiteBalance);

}  // namespace tarv::dovrakel
