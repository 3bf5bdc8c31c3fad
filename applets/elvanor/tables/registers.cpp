// Elvanor's register list. The image paths of the two cameras are Process0 and Process1, each with its
// camera simulator, three colour lookup tables, white balance, line mirror, DRAM buffer and line-scan
// trigger. Applet properties and board status exist once, under Process0; the digital outputs and the
// input status word (Process2) serve both cameras: each camera writes them with its own DMA index and
// the later write wins.
#include "registers.h"

#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/registers.h"

namespace tarv::elvanor {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;
using kit::kAllPorts;

// clang-format off
constexpr kit::RegisterRow kPort0LutAndTriggerWindow[] = {
    {"Device1_Process0_LookupTable_R_LUTcontent", R::LutContent, 0, 0, U::Written},  // 6
    {"Device1_Process0_LookupTable_G_LUTcontent", R::LutContent, 0, 1, U::Written},  // 7
    {"Device1_Process0_LookupTable_B_LUTcontent", R::LutContent, 0, 2, U::Written},  // 8
    {"Device1_Process0_Trigger_Trigger_YOffset", R::TriggerWindowYOffset, 0, 0, U::Written},  // 9
    {"Device1_Process0_Trigger_Trigger_YLength", R::TriggerWindowYLength, 0, 0, U::Written},  // 10
    {"Device1_Process0_ImageHeight_ImageHeight", R::TriggerWindowImageHeight, 0, 0, U::Written},  // 11
};

constexpr kit::RegisterRow kPort1LutAndPacketModes[] = {
    {"Device1_Process1_LookupTable_R_LUTcontent", R::LutContent, 1, 0, U::Written},  // 18
    {"Device1_Process1_LookupTable_G_LUTcontent", R::LutContent, 1, 1, U::Written},  // 19
    {"Device1_Process1_LookupTable_B_LUTcontent", R::LutContent, 1, 2, U::Written},  // 20
    {"Device1_Process1_Trigger_Trigger_YOffset", R::TriggerWindowYOffset, 1, 0, U::Written},  // 21
    {"Device1_Process1_Trigger_Trigger_YLength", R::TriggerWindowYLength, 1, 0, U::Written},  // 22
    {"Device1_Process1_ImageHeight_ImageHeight", R::TriggerWindowImageHeight, 1, 0, U::Written},  // 23
    {"Device1_Process0_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 0, 0, U::Written},  // 24
    {"Device1_Process1_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 1, 0, U::Written},  // 25
};

constexpr kit::RegisterRow kSelectorsBuffersAndMirrors[] = {
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 0, 0, U::Written},  // 39
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 1, 0, U::Written},  // 40
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 0, 0, U::Written},  // 41
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 1, 0, U::Written},  // 42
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
    {"Device1_Process0_LineMirrorX_Enable_SelectSource", R::MirrorEnable, 0, 0, U::Written},  // 59
    {"Device1_Process1_LineMirrorX_Enable_SelectSource", R::MirrorEnable, 1, 0, U::Written},  // 60
};

constexpr kit::RegisterRow kWhiteBalanceAndLineTrigger[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", R::WhiteBalanceCoefficient, 0, 0, U::Written},  // 79
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", R::WhiteBalanceCoefficient, 1, 0, U::Written},  // 80
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", R::WhiteBalanceCoefficient, 0, 2, U::Written},  // 81
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", R::WhiteBalanceCoefficient, 1, 2, U::Written},  // 82
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", R::WhiteBalanceCoefficient, 0, 1, U::Written},  // 83
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", R::WhiteBalanceCoefficient, 1, 1, U::Written},  // 84
    {"Device1_Process0_Trigger_Trigger_LineTriggerMode", R::LineTriggerMode, 0, 0, U::Written},  // 85
    {"Device1_Process1_Trigger_Trigger_LineTriggerMode", R::LineTriggerMode, 1, 0, U::Written},  // 86
    {"Device1_Process0_Trigger_Trigger_ExsyncEnable", R::ExsyncEnable, 0, 0, U::Written},  // 87
    {"Device1_Process1_Trigger_Trigger_ExsyncEnable", R::ExsyncEnable, 1, 0, U::Written},  // 88
    {"Device1_Process0_Trigger_Trigger_LineTrgInSourceA", R::LineTriggerSourceA, 0, 0, U::Written},  // 89
    {"Device1_Process1_Trigger_Trigger_LineTrgInSourceA", R::LineTriggerSourceA, 1, 0, U::Written},  // 90
    {"Device1_Process0_Trigger_Trigger_LineTrgInPolarity", R::LineTriggerPolarity, 0, 0, U::Written},  // 91
    {"Device1_Process1_Trigger_Trigger_LineTrgInPolarity", R::LineTriggerPolarity, 1, 0, U::Written},  // 92
    {"Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime", R::LineTriggerDebounce, 0, 0, U::Written},  // 93
    {"Device1_Process1_Trigger_Trigger_LineTrgDebouncingTime", R::LineTriggerDebounce, 1, 0, U::Written},  // 94
    {"Device1_Process0_Trigger_Trigger_LineTrgDownscaler", R::LineTriggerDownscale, 0, 0, U::Written},  // 95
    {"Device1_Process1_Trigger_Trigger_LineTrgDownscaler", R::LineTriggerDownscale, 1, 0, U::Written},  // 96
    {"Device1_Process0_Trigger_Trigger_LineTrgPhase", R::LineTriggerDownscalePhase, 0, 0, U::Written},  // 97
    {"Device1_Process1_Trigger_Trigger_LineTrgPhase", R::LineTriggerDownscalePhase, 1, 0, U::Written},  // 98
    {"Device1_Process0_Trigger_Trigger_EncoderABMode", R::ShaftEncoderMode, 0, 0, U::Written},  // 99
    {"Device1_Process1_Trigger_Trigger_EncoderABMode", R::ShaftEncoderMode, 1, 0, U::Written},  // 100
    {"Device1_Process0_Trigger_Trigger_LineTrgInSourceB", R::LineTriggerSourceB, 0, 0, U::Written},  // 101
    {"Device1_Process1_Trigger_Trigger_LineTrgInSourceB", R::LineTriggerSourceB, 1, 0, U::Written},  // 102
    {"Device1_Process0_Trigger_Trigger_EncoderABLead", R::ShaftEncoderLeading, 0, 0, U::Written},  // 103
    {"Device1_Process1_Trigger_Trigger_EncoderABLead", R::ShaftEncoderLeading, 1, 0, U::Written},  // 104
    {"Device1_Process0_Trigger_Trigger_EncoderCompensation", R::ShaftEncoderCompensation, 0, 0, U::Written},  // 105
    {"Device1_Process1_Trigger_Trigger_EncoderCompensation", R::ShaftEncoderCompensation, 1, 0, U::Written},  // 106
    {"Device1_Process0_Trigger_Trigger_EncoderCompensationCount", R::ShaftEncoderCompensationCount, 0, 0, U::WrittenAndRead},  // 107
    {"Device1_Process1_Trigger_Trigger_EncoderCompensationCount", R::ShaftEncoderCompensationCount, 1, 0, U::WrittenAndRead},  // 108
    {"Device1_Process0_Trigger_Trigger_ExsyncPeriod", R::ExsyncPeriod, 0, 0, U::Written},  // 109
    {"Device1_Process1_Trigger_Trigger_ExsyncPeriod", R::ExsyncPeriod, 1, 0, U::Written},  // 110
    {"Device1_Process0_Trigger_Trigger_ExsyncExposure", R::ExsyncExposure, 0, 0, U::Written},  // 111
    {"Device1_Process1_Trigger_Trigger_ExsyncExposure", R::ExsyncExposure, 1, 0, U::Written},  // 112
    {"Device1_Process0_Trigger_Trigger_ExsyncPolarity", R::ExsyncPolarity, 0, 0, U::Written},  // 113
    {"Device1_Process1_Trigger_Trigger_ExsyncPolarity", R::ExsyncPolarity, 1, 0, U::Written},  // 114
    {"Device1_Process0_Trigger_Trigger_Exsync2Delay", R::ExsyncDelay, 0, 0, U::Written},  // 115
    {"Device1_Process1_Trigger_Trigger_Exsync2Delay", R::ExsyncDelay, 1, 0, U::Written},  // 116
    {"Device1_Process0_Trigger_Trigger_ImgTriggerMode", R::ImageTriggerMode, 0, 0, U::Written},  // 117
    {"Device1_Process0_Trigger_Trigger_MaxGatedHeight", R::ImageTriggerMaxGatedHeight, 0, 0, U::Written},  // 118
    {"Device1_Process1_Trigger_Trigger_ImgTriggerMode", R::ImageTriggerMode, 1, 0, U::Written},  // 119
    {"Device1_Process1_Trigger_Trigger_MaxGatedHeight", R::ImageTriggerMaxGatedHeight, 1, 0, U::Written},  // 120
    {"Device1_Process0_Trigger_Trigger_ImgTriggerEnable", R::ImageTriggerEnable, 0, 0, U::Written},  // 121
    {"Device1_Process1_Trigger_Trigger_ImgTriggerEnable", R::ImageTriggerEnable, 1, 0, U::Written},  // 122
    {"Device1_Process0_Trigger_Trigger_FlashEnable", R::FlashEnable, 0, 0, U::Written},  // 123
    {"Device1_Process1_Trigger_Trigger_FlashEnable", R::FlashEnable, 1, 0, U::Written},  // 124
    {"Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", R::ImageTriggerBusy, 0, 0, U::Read},  // 125
    {"Device1_Process1_Trigger_Trigger_ImgTrgIsBusy", R::ImageTriggerBusy, 1, 0, U::Read},  // 126
    {"Device1_Process0_Trigger_Trigger_ImgTrgInSource", R::ImageTriggerSource, 0, 0, U::Written},  // 127
    {"Device1_Process1_Trigger_Trigger_ImgTrgInSource", R::ImageTriggerSource, 1, 0, U::Written},  // 128
    {"Device1_Process0_Trigger_Trigger_ImgTrgInPolarity", R::ImageTriggerPolarity, 0, 0, U::Written},  // 129
    {"Device1_Process1_Trigger_Trigger_ImgTrgInPolarity", R::ImageTriggerPolarity, 1, 0, U::Written},  // 130
    {"Device1_Process0_Trigger_Trigger_ImgTrgDelay", R::ImageTriggerGateDelay, 0, 0, U::Written},  // 131
    {"Device1_Process1_Trigger_Trigger_ImgTrgDelay", R::ImageTriggerGateDelay, 1, 0, U::Written},  // 132
    {"Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime", R::ImageTriggerDebounce, 0, 0, U::Written},  // 133
    {"Device1_Process1_Trigger_Trigger_ImgTrgDebouncingTime", R::ImageTriggerDebounce, 1, 0, U::Written},  // 134
    {"Device1_Process0_Trigger_Trigger_FlashPolarity", R::FlashPolarity, 0, 0, U::Written},  // 135
    {"Device1_Process1_Trigger_Trigger_FlashPolarity", R::FlashPolarity, 1, 0, U::Written},  // 136
    {"Device1_Process0_Trigger_Trigger_FlashDelay", R::FlashDelay, 0, 0, U::Written},  // 137
    {"Device1_Process1_Trigger_Trigger_FlashDelay", R::FlashDelay, 1, 0, U::Written},  // 138
    {"Device1_Process0_Trigger_Trigger_SoftwareTrgPulse", R::ImageSoftwareTriggerPulse, 0, 0, U::Written},  // 139
    {"Device1_Process1_Trigger_Trigger_SoftwareTrgPulse", R::ImageSoftwareTriggerPulse, 1, 0, U::Written},  // 140
    {"Device1_Process0_Trigger_Trigger_SoftwareTrgInput", R::ImageSoftwareTriggerInput, 0, 0, U::Written},  // 141
    {"Device1_Process1_Trigger_Trigger_SoftwareTrgInput", R::ImageSoftwareTriggerInput, 1, 0, U::Written},  // 142
    {"Device1_Process2_Trigger_SetOut3_Mode", R::DigitalOutputMode, kAllPorts, 0, U::Written},  // 143
    {"Device1_Process2_Trigger_SetOut7_Mode", R::DigitalOutputMode, kAllPorts, 1, U::Written},  // 144
    {"Device1_Process2_Trigger_InputStatus_Status", R::TriggerInputStatus, kAllPorts, 0, U::Read},  // 145
};
// clang-format on

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList = kit::join(
    kit::rows::process0SimulatorSizeRegisters, kPort0LutAndTriggerWindow,
    kit::rows::process1SimulatorSizeRegisters, kPort1LutAndPacketModes, kit::rows::appletBoardStatusRegisters,
    kSelectorsBuffersAndMirrors, kit::rows::twoCameraSimulatorPatternRegisters, kWhiteBalanceAndLineTrigger);

}  // namespace tarv::elvanor
