// Kalmirot's register list: the 10-bit path switch first, the simulator's size registers, the three colour
// tables and the two BayerInit registers, the kit's trigger section and board status, then the region
// stage and DRAM buffers without shading windows, the colour output format, the simulator's pattern,
// image selector, white balance and the rest of the trigger block.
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

// The region stage before the DRAM buffers, which keep lines on a 25-pixel grid; the buffers' fill
// levels, the output format (the select and its three trash switches, instances 1 to 3), the simulator's
// pattern and clock, the image selector and the white-balance coefficients (instance = colour).
constexpr kit::RegisterRow kRegionToWhiteBalance[] = {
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
    {"Device1_Process0_CameraSimulator_Enable_SelectSource", R::SimEnable, 0, 0, U::Written},  // 72
    {"Device1_Process0_CameraSimulator_EnableX_Enable_Value", R::SimPatternEnableX, 0, 0, U::Written},  // 73
    {"Device1_Process0_CameraSimulator_Y_Divisor", R::SimPatternYDivisor, 0, 0, U::Written},  // 74
    {"Device1_Process0_CameraSimulator_Offset_Value", R::SimPatternOffset, 0, 0, U::Written},  // 75
    {"Device1_Process0_CameraSimulator_Frame_Divisor", R::SimRollDivisor, 0, 0, U::Written},  // 76
    {"Device1_Process0_CameraSimulator_ControlPixelClock_Mode", R::SimPixelClockMode, 0, 0, U::Written},  // 77
    {"Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", R::SimRepeatPatternDivisor, 0, 0, U::Written},  // 78
    {"Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", R::SimFreeRunSelect, 0, 0, U::Written},  // 79
    {"Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", R::SimTriggerValveMode, 0, 0, U::Written},  // 80
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 0, 0, U::Written},  // 81
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 0, 0, U::Written},  // 82
    {"Device1_Process0_Bayer_White_GreenCoefficient", R::WhiteBalanceCoefficient, 0, 1, U::Written},  // 83
    {"Device1_Process0_Bayer_White_RedCoefficient", R::WhiteBalanceCoefficient, 0, 0, U::Written},  // 84
    {"Device1_Process0_Bayer_White_BlueCoefficient", R::WhiteBalanceCoefficient, 0, 2, U::Written},  // 85
};

// The trigger block after the camera's section: generator, monitoring, input chain and statistics,
// sequencer, queue, pulse-form generators, polarities, output statistics and the missing-frame clear.
constexpr kit::RegisterRow kTriggerBlock[] = {
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", R::GeneratorMinimumPeriod, 0, 0, U::Written},  // 86
    {"Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status", R::QueueStatus, kit::kAllPorts, 0, U::Read},  // 87
    {"Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode", R::ClearOverride, 0, 0, U::Written},  // 88
    {"Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period", R::TriggerInputDebounce, kit::kAllPorts, 0, U::WrittenAndRead},  // 89
    {"Device1_Process1_Trigger_TriggerInput_InputStatus_Status", R::TriggerInputStatus, kit::kAllPorts, 0, U::Read},  // 90
    {"Device1_Process0_Camera_StatusTriggerICam_Status", R::CameraTriggerInputStatus, 0, 0, U::Read},  // 91
    {"Device1_Process0_Camera_StatusGPICam_Status", R::CameraGpiStatus, 0, 0, U::Read},  // 92
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Select", R::TriggerInputSource, 0, 0, U::Written},  // 93
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert", R::TriggerInputInvert, 0, 0, U::Written},  // 94
    {"Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale", R::TriggerInputDownscale, 0, 0, U::Written},  // 95
    {"Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", R::TriggerInputDownscalePhase, 0, 0, U::Written},  // 96
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_BypassSelect_Select", R::TriggerInputBypassSource, 0, 0, U::Written},  // 97
    {"Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode", R::SoftwareTrigger, 0, 0, U::Written},  // 98
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", R::GeneratorMaximumReached, 0, 0, U::Read},  // 99
    {"Device1_Process1_Trigger_TriggerCam0_Generators_QueueValue_Status", R::QueueValue, 0, 0, U::Read},  // 100
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", R::InputStatsPulseCount, 0, 0, U::Read},  // 101
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode", R::InputStatsClearPulses, 0, 0, U::Written},  // 102
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status", R::InputStatsPeriod, 0, 0, U::Read},  // 103
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMax_Status", R::InputStatsReadMax, 0, 0, U::Read},  // 104
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMin_Status", R::InputStatsReadMin, 0, 0, U::Read},  // 105
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", R::InputStatsClearMinMax, 0, 0, U::WrittenAndRead},  // 106
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_Downscale", R::SequencerDownscale, 0, 0, U::Written},  // 107
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", R::SequencerSelectedPulse, 0, 0, U::Written},  // 108
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number", R::QueueFullValue, 0, 0, U::Written},  // 109
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select", R::QueueEnabled, 0, 0, U::Written},  // 110
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", R::PulseFormGenDownscale, 0, 0, U::Written},  // 111
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 0, 0, U::Written},  // 112
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", R::PulseFormGenDelay, 0, 0, U::WrittenAndRead},  // 113
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", R::PulseFormGenWidth, 0, 0, U::WrittenAndRead},  // 114
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", R::PulseFormGenDownscale, 0, 1, U::Written},  // 115
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 0, 1, U::Written},  // 116
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", R::PulseFormGenDelay, 0, 1, U::WrittenAndRead},  // 117
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", R::PulseFormGenWidth, 0, 1, U::WrittenAndRead},  // 118
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", R::PulseFormGenDownscale, 0, 2, U::Written},  // 119
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 0, 2, U::Written},  // 120
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", R::PulseFormGenDelay, 0, 2, U::WrittenAndRead},  // 121
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width", R::PulseFormGenWidth, 0, 2, U::WrittenAndRead},  // 122
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", R::PulseFormGenDownscale, 0, 3, U::Written},  // 123
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 0, 3, U::Written},  // 124
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", R::PulseFormGenDelay, 0, 3, U::WrittenAndRead},  // 125
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width", R::PulseFormGenWidth, 0, 3, U::WrittenAndRead},  // 126
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_SelectTrigger_Polarity_Invert", R::CameraTriggerOutInvert, 0, 0, U::Written},  // 127
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Polarity_Invert", R::CameraGpoInvert, 0, 0, U::Written},  // 128
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select1_Polarity_Invert", R::CameraGpoInvert, 0, 1, U::Written},  // 129
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select2_Polarity_Invert", R::CameraGpoInvert, 0, 2, U::Written},  // 130
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select3_Polarity_Invert", R::CameraGpoInvert, 0, 3, U::Written},  // 131
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select4_Polarity_Invert", R::CameraGpoInvert, 0, 4, U::Written},  // 132
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select5_Polarity_Invert", R::CameraGpoInvert, 0, 5, U::Written},  // 133
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select6_Polarity_Invert", R::CameraGpoInvert, 0, 6, U::Written},  // 134
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select7_Polarity_Invert", R::CameraGpoInvert, 0, 7, U::Written},  // 135
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select0_Polarity_Invert", R::TriggerOutInvert, 0, 0, U::Written},  // 136
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select1_Polarity_Invert", R::TriggerOutInvert, 0, 1, U::Written},  // 137
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select2_Polarity_Invert", R::TriggerOutInvert, 0, 2, U::Written},  // 138
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select3_Polarity_Invert", R::TriggerOutInvert, 0, 3, U::Written},  // 139
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select4_Polarity_Invert", R::TriggerOutInvert, 0, 4, U::Written},  // 140
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select5_Polarity_Invert", R::TriggerOutInvert, 0, 5, U::Written},  // 141
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Polarity_Invert", R::TriggerOutInvert, 0, 6, U::Written},  // 142
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select7_Polarity_Invert", R::TriggerOutInvert, 0, 7, U::Written},  // 143
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select", R::OutputStatsSource, 0, 0, U::Written},  // 144
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", R::OutputStatsPulseCount, 0, 0, U::Read},  // 145
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode", R::OutputStatsClearPulses, 0, 0, U::Written},  // 146
    {"Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", R::ClearMissingFrame, 0, 0, U::Written},  // 147
};
// clang-format on

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList = kit::join(
    kDepthSwitch, kit::rows::process0SimulatorSizeRegisters, kColourTablesBayer, area::triggerCameraRegisters,
    kit::rows::appletBoardStatusRegisters, kRegionToWhiteBalance, kTriggerBlock);

}  // namespace tarv::kalmirot
