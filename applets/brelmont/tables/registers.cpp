// Brelmont's register list. Board status and applet properties lie in port 0's processing path but
// serve the whole board; the trigger block (Process4) is shared by the four ports, each with its own
// TriggerCam section.
#include "tables.h"

#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/camera_simulator.h"

namespace tarv::brelmont {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;
using kit::kAllPorts;

// clang-format off
constexpr kit::RegisterRow kPort0LutAndTrigger[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", R::LutContent, 0, 0, U::Written},  // 6
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select0_Select_Select", R::CameraGpoSource, 0, 0, U::Written},  // 7
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select1_Select_Select", R::CameraGpoSource, 0, 1, U::Written},  // 8
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select2_Select_Select", R::CameraGpoSource, 0, 2, U::Written},  // 9
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select3_Select_Select", R::CameraGpoSource, 0, 3, U::Written},  // 10
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select4_Select_Select", R::CameraGpoSource, 0, 4, U::Written},  // 11
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select5_Select_Select", R::CameraGpoSource, 0, 5, U::Written},  // 12
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select6_Select_Select", R::CameraGpoSource, 0, 6, U::Written},  // 13
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select7_Select_Select", R::CameraGpoSource, 0, 7, U::Written},  // 14
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_SelectTrigger_Select_Select", R::CameraTriggerOutSource, 0, 0, U::Written},  // 15
    {"Device1_Process4_Trigger_TriggerCam0_TriggerOutput_Select0_Select_Select", R::TriggerOutSource, 0, 0, U::Written},  // 16
    {"Device1_Process4_Trigger_TriggerCam0_TriggerOutput_Select1_Select_Select", R::TriggerOutSource, 0, 1, U::Written},  // 17
    {"Device1_Process4_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", R::TriggerSelectExternal, 0, 0, U::Written},  // 18
    {"Device1_Process4_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select", R::PulseFormGenEnable, 0, 0, U::Written},  // 19
    {"Device1_Process4_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", R::MissingFrameResetMode, 0, 0, U::Written},  // 20
    {"Device1_Process4_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 0, 0, U::Written},  // 21
    {"Device1_Process4_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 0, 1, U::Written},  // 22
    {"Device1_Process4_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", R::ClearQueuePulse, 0, 0, U::Written},  // 23
    {"Device1_Process4_Trigger_TriggerCam0_Generators_EnableQueue_Select", R::EnableQueue, 0, 0, U::Written},  // 24
    {"Device1_Process4_Trigger_TriggerCam0_Downscale_Clear_Mode", R::InputDownscaleClear, 0, 0, U::Written},  // 25
    {"Device1_Process4_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", R::SequencerClearDownscale, 0, 0, U::Written},  // 26
};

// Rows for ports 1 to 3. Each port's TriggerCam block has the same order as port 0's, plus a
// TriggerSlaveMode row after the two TriggerOutput selects. That makes 22 rows per port against
// port 0's 21. Ports 2 and 3 also carry six simulator size rows inline before their lookup table;
// ports 0 and 1 get theirs from the kit row groups that join puts ahead of their tables. Only
// SimActivePixels and SimSequenceLength are WrittenAndRead. The last four rows are the
// TxTriggerPacketMode registers for all four ports, so join places them just before
// appletBoardStatusRegisters.
constexpr kit::RegisterRow kPorts1To3[] = {
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", R::LutContent, 1, 0, U::Written},  // 33
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select0_Select_Select", R::CameraGpoSource, 1, 0, U::Written},  // 34
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select1_Select_Select", R::CameraGpoSource, 1, 1, U::Written},  // 35
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select2_Select_Select", R::CameraGpoSource, 1, 2, U::Written},  // 36
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select3_Select_Select", R::CameraGpoSource, 1, 3, U::Written},  // 37
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select4_Select_Select", R::CameraGpoSource, 1, 4, U::Written},  // 38
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select5_Select_Select", R::CameraGpoSource, 1, 5, U::Written},  // 39
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select6_Select_Select", R::CameraGpoSource, 1, 6, U::Written},  // 40
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select7_Select_Select", R::CameraGpoSource, 1, 7, U::Written},  // 41
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_SelectTrigger_Select_Select", R::CameraTriggerOutSource, 1, 0, U::Written},  // 42
    {"Device1_Process4_Trigger_TriggerCam1_TriggerOutput_Select0_Select_Select", R::TriggerOutSource, 1, 0, U::Written},  // 43
    {"Device1_Process4_Trigger_TriggerCam1_TriggerOutput_Select1_Select_Select", R::TriggerOutSource, 1, 1, U::Written},  // 44
    {"Device1_Process4_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", R::TriggerSlaveMode, 1, 0, U::Written},  // 45
    {"Device1_Process4_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select", R::TriggerSelectExternal, 1, 0, U::Written},  // 46
    {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select", R::PulseFormGenEnable, 1, 0, U::Written},  // 47
    {"Device1_Process4_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode", R::MissingFrameResetMode, 1, 0, U::Written},  // 48
    {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 1, 0, U::Written},  // 49
    {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 1, 1, U::Written},  // 50
    {"Device1_Process4_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode", R::ClearQueuePulse, 1, 0, U::Written},  // 51
    {"Device1_Process4_Trigger_TriggerCam1_Generators_EnableQueue_Select", R::EnableQueue, 1, 0, U::Written},  // 52
    {"Device1_Process4_Trigger_TriggerCam1_Downscale_Clear_Mode", R::InputDownscaleClear, 1, 0, U::Written},  // 53
    {"Device1_Process4_Trigger_TriggerCam1_Generators_ClearDownscale_Mode", R::SequencerClearDownscale, 1, 0, U::Written},  // 54
    // Port 2
    {"Device1_Process2_CameraSimulator_Size_ImageWidth", R::SimImageWidth, 2, 0, U::Written},  // 55
    {"Device1_Process2_CameraSimulator_LineGap_Number", R::SimLineGap, 2, 0, U::Written},  // 56
    {"Device1_Process2_CameraSimulator_Size_ImageHeight", R::SimImageHeight, 2, 0, U::Written},  // 57
    {"Device1_Process2_CameraSimulator_FrameGap_Number", R::SimFrameGap, 2, 0, U::Written},  // 58
    {"Device1_Process2_CameraSimulator_PixelFrequency_ActivePixel_Number", R::SimActivePixels, 2, 0, U::WrittenAndRead},  // 59
    {"Device1_Process2_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", R::SimSequenceLength, 2, 0, U::WrittenAndRead},  // 60
    {"Device1_Process2_LookupTable_LookupTable_LUTcontent", R::LutContent, 2, 0, U::Written},  // 61
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select0_Select_Select", R::CameraGpoSource, 2, 0, U::Written},  // 62
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select1_Select_Select", R::CameraGpoSource, 2, 1, U::Written},  // 63
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select2_Select_Select", R::CameraGpoSource, 2, 2, U::Written},  // 64
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select3_Select_Select", R::CameraGpoSource, 2, 3, U::Written},  // 65
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select4_Select_Select", R::CameraGpoSource, 2, 4, U::Written},  // 66
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select5_Select_Select", R::CameraGpoSource, 2, 5, U::Written},  // 67
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select6_Select_Select", R::CameraGpoSource, 2, 6, U::Written},  // 68
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select7_Select_Select", R::CameraGpoSource, 2, 7, U::Written},  // 69
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_SelectTrigger_Select_Select", R::CameraTriggerOutSource, 2, 0, U::Written},  // 70
    {"Device1_Process4_Trigger_TriggerCam2_TriggerOutput_Select0_Select_Select", R::TriggerOutSource, 2, 0, U::Written},  // 71
    {"Device1_Process4_Trigger_TriggerCam2_TriggerOutput_Select1_Select_Select", R::TriggerOutSource, 2, 1, U::Written},  // 72
    {"Device1_Process4_Trigger_TriggerCam2_Synchronize_SlaveMode_Select", R::TriggerSlaveMode, 2, 0, U::Written},  // 73
    {"Device1_Process4_Trigger_TriggerCam2_TriggerMode_SelectExternal_Select", R::TriggerSelectExternal, 2, 0, U::Written},  // 74
    {"Device1_Process4_Trigger_TriggerCam2_PulseFormGenerators_Enable_Select", R::PulseFormGenEnable, 2, 0, U::Written},  // 75
    {"Device1_Process4_Trigger_Monitoring_CheckForMissingFrame_Cam2_ResetMissing_Mode", R::MissingFrameResetMode, 2, 0, U::Written},  // 76
    {"Device1_Process4_Trigger_TriggerCam2_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 2, 0, U::Written},  // 77
    {"Device1_Process4_Trigger_TriggerCam2_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 2, 1, U::Written},  // 78
    {"Device1_Process4_Trigger_TriggerCam2_Generators_ClearQueuePulse_Mode", R::ClearQueuePulse, 2, 0, U::Written},  // 79
    {"Device1_Process4_Trigger_TriggerCam2_Generators_EnableQueue_Select", R::EnableQueue, 2, 0, U::Written},  // 80
    {"Device1_Process4_Trigger_TriggerCam2_Downscale_Clear_Mode", R::InputDownscaleClear, 2, 0, U::Written},  // 81
    {"Device1_Process4_Trigger_TriggerCam2_Generators_ClearDownscale_Mode", R::SequencerClearDownscale, 2, 0, U::Written},  // 82
    // Port 3
    {"Device1_Process3_CameraSimulator_Size_ImageWidth", R::SimImageWidth, 3, 0, U::Written},  // 83
    {"Device1_Process3_CameraSimulator_LineGap_Number", R::SimLineGap, 3, 0, U::Written},  // 84
    {"Device1_Process3_CameraSimulator_Size_ImageHeight", R::SimImageHeight, 3, 0, U::Written},  // 85
    {"Device1_Process3_CameraSimulator_FrameGap_Number", R::SimFrameGap, 3, 0, U::Written},  // 86
    {"Device1_Process3_CameraSimulator_PixelFrequency_ActivePixel_Number", R::SimActivePixels, 3, 0, U::WrittenAndRead},  // 87
    {"Device1_Process3_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", R::SimSequenceLength, 3, 0, U::WrittenAndRead},  // 88
    {"Device1_Process3_LookupTable_LookupTable_LUTcontent", R::LutContent, 3, 0, U::Written},  // 89
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select0_Select_Select", R::CameraGpoSource, 3, 0, U::Written},  // 90
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select1_Select_Select", R::CameraGpoSource, 3, 1, U::Written},  // 91
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select2_Select_Select", R::CameraGpoSource, 3, 2, U::Written},  // 92
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select3_Select_Select", R::CameraGpoSource, 3, 3, U::Written},  // 93
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select4_Select_Select", R::CameraGpoSource, 3, 4, U::Written},  // 94
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select5_Select_Select", R::CameraGpoSource, 3, 5, U::Written},  // 95
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select6_Select_Select", R::CameraGpoSource, 3, 6, U::Written},  // 96
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select7_Select_Select", R::CameraGpoSource, 3, 7, U::Written},  // 97
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_SelectTrigger_Select_Select", R::CameraTriggerOutSource, 3, 0, U::Written},  // 98
    {"Device1_Process4_Trigger_TriggerCam3_TriggerOutput_Select0_Select_Select", R::TriggerOutSource, 3, 0, U::Written},  // 99
    {"Device1_Process4_Trigger_TriggerCam3_TriggerOutput_Select1_Select_Select", R::TriggerOutSource, 3, 1, U::Written},  // 100
    {"Device1_Process4_Trigger_TriggerCam3_Synchronize_SlaveMode_Select", R::TriggerSlaveMode, 3, 0, U::Written},  // 101
    {"Device1_Process4_Trigger_TriggerCam3_TriggerMode_SelectExternal_Select", R::TriggerSelectExternal, 3, 0, U::Written},  // 102
    {"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_Enable_Select", R::PulseFormGenEnable, 3, 0, U::Written},  // 103
    {"Device1_Process4_Trigger_Monitoring_CheckForMissingFrame_Cam3_ResetMissing_Mode", R::MissingFrameResetMode, 3, 0, U::Written},  // 104
    {"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 3, 0, U::Written},  // 105
    {"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 3, 1, U::Written},  // 106
    {"Device1_Process4_Trigger_TriggerCam3_Generators_ClearQueuePulse_Mode", R::ClearQueuePulse, 3, 0, U::Written},  // 107
    {"Device1_Process4_Trigger_TriggerCam3_Generators_EnableQueue_Select", R::EnableQueue, 3, 0, U::Written},  // 108
    {"Device1_Process4_Trigger_TriggerCam3_Downscale_Clear_Mode", R::InputDownscaleClear, 3, 0, U::Written},  // 109
    {"Device1_Process4_Trigger_TriggerCam3_Generators_ClearDownscale_Mode", R::SequencerClearDownscale, 3, 0, U::Written},  // 110
    // Per-port groups and board-wide registers
    {"Device1_Process0_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 0, 0, U::Written},  // 111
    {"Device1_Process1_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 1, 0, U::Written},  // 112
    {"Device1_Process2_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 2, 0, U::Written},  // 113
    {"Device1_Process3_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 3, 0, U::Written},  // 114
};

// Last table in join, so its rows follow the board status group. Most roles appear as four
// consecutive rows, ports 0 to 3. Some pairs of roles alternate per port instead, such as overflow
// with fill level, or queue full value with queue enabled. Only QueueStatus, TriggerInputDebounce
// and TriggerInputStatus use kAllPorts, because they sit in the shared trigger block rather than
// in a TriggerCam section. CameraGpoInvert uses the index field 0 to 7, and the pulse-form
// generator rows use 0 and 1. Status, statistics, overflow and fill-level rows are Read; debounce
// and the pulse-form delay and width rows are WrittenAndRead.
constexpr kit::RegisterRow kImagePathsAndTrigger[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0, U::Written},  // 128
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 1, 0, U::Written},  // 129
    {"Device1_Process2_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 2, 0, U::Written},  // 130
    {"Device1_Process3_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 3, 0, U::Written},  // 131
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 0, 0, U::Written},  // 132
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 1, 0, U::Written},  // 133
    {"Device1_Process2_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 2, 0, U::Written},  // 134
    {"Device1_Process3_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 3, 0, U::Written},  // 135
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 0, 0, U::Written},  // 136
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 1, 0, U::Written},  // 137
    {"Device1_Process2_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 2, 0, U::Written},  // 138
    {"Device1_Process3_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 3, 0, U::Written},  // 139
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 0, 0, U::Written},  // 140
    {"Device1_Process1_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 1, 0, U::Written},  // 141
    {"Device1_Process2_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 2, 0, U::Written},  // 142
    {"Device1_Process3_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 3, 0, U::Written},  // 143
    {"Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0, U::Read},  // 144
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0, U::Read},  // 145
    {"Device1_Process1_Overflow_OverflowOccurred", R::OverflowOccurred, 1, 0, U::Read},  // 146
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 1, 0, U::Read},  // 147
    {"Device1_Process2_Overflow_OverflowOccurred", R::OverflowOccurred, 2, 0, U::Read},  // 148
    {"Device1_Process2_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 2, 0, U::Read},  // 149
    {"Device1_Process3_Overflow_OverflowOccurred", R::OverflowOccurred, 3, 0, U::Read},  // 150
    {"Device1_Process3_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 3, 0, U::Read},  // 151
    {"Device1_Process0_CameraSimulator_Enable_SelectSource", R::SimEnable, 0, 0, U::Written},  // 152
    {"Device1_Process1_CameraSimulator_Enable_SelectSource", R::SimEnable, 1, 0, U::Written},  // 153
    {"Device1_Process2_CameraSimulator_Enable_SelectSource", R::SimEnable, 2, 0, U::Written},  // 154
    {"Device1_Process3_CameraSimulator_Enable_SelectSource", R::SimEnable, 3, 0, U::Written},  // 155
    {"Device1_Process0_CameraSimulator_EnableX_Enable_Value", R::SimPatternEnableX, 0, 0, U::Written},  // 156
    {"Device1_Process0_CameraSimulator_Y_Divisor", R::SimPatternYDivisor, 0, 0, U::Written},  // 157
    {"Device1_Process1_CameraSimulator_EnableX_Enable_Value", R::SimPatternEnableX, 1, 0, U::Written},  // 158
    {"Device1_Process1_CameraSimulator_Y_Divisor", R::SimPatternYDivisor, 1, 0, U::Written},  // 159
    {"Device1_Process2_CameraSimulator_EnableX_Enable_Value", R::SimPatternEnableX, 2, 0, U::Written},  // 160
    {"Device1_Process2_CameraSimulator_Y_Divisor", R::SimPatternYDivisor, 2, 0, U::Written},  // 161
    {"Device1_Process3_CameraSimulator_EnableX_Enable_Value", R::SimPatternEnableX, 3, 0, U::Written},  // 162
    {"Device1_Process3_CameraSimulator_Y_Divisor", R::SimPatternYDivisor, 3, 0, U::Written},  // 163
    {"Device1_Process0_CameraSimulator_Offset_Value", R::SimPatternOffset, 0, 0, U::Written},  // 164
    {"Device1_Process1_CameraSimulator_Offset_Value", R::SimPatternOffset, 1, 0, U::Written},  // 165
    {"Device1_Process2_CameraSimulator_Offset_Value", R::SimPatternOffset, 2, 0, U::Written},  // 166
    {"Device1_Process3_CameraSimulator_Offset_Value", R::SimPatternOffset, 3, 0, U::Written},  // 167
    {"Device1_Process0_CameraSimulator_Frame_Divisor", R::SimRollDivisor, 0, 0, U::Written},  // 168
    {"Device1_Process1_CameraSimulator_Frame_Divisor", R::SimRollDivisor, 1, 0, U::Written},  // 169
    {"Device1_Process2_CameraSimulator_Frame_Divisor", R::SimRollDivisor, 2, 0, U::Written},  // 170
    {"Device1_Process3_CameraSimulator_Frame_Divisor", R::SimRollDivisor, 3, 0, U::Written},  // 171
    {"Device1_Process0_CameraSimulator_ControlPixelClock_Mode", R::SimPixelClockMode, 0, 0, U::Written},  // 172
    {"Device1_Process1_CameraSimulator_ControlPixelClock_Mode", R::SimPixelClockMode, 1, 0, U::Written},  // 173
    {"Device1_Process2_CameraSimulator_ControlPixelClock_Mode", R::SimPixelClockMode, 2, 0, U::Written},  // 174
    {"Device1_Process3_CameraSimulator_ControlPixelClock_Mode", R::SimPixelClockMode, 3, 0, U::Written},  // 175
    {"Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", R::SimRepeatPatternDivisor, 0, 0, U::Written},  // 176
    {"Device1_Process1_CameraSimulator_PixelFrequency_RepeatPat_Divisor", R::SimRepeatPatternDivisor, 1, 0, U::Written},  // 177
    {"Device1_Process2_CameraSimulator_PixelFrequency_RepeatPat_Divisor", R::SimRepeatPatternDivisor, 2, 0, U::Written},  // 178
    {"Device1_Process3_CameraSimulator_PixelFrequency_RepeatPat_Divisor", R::SimRepeatPatternDivisor, 3, 0, U::Written},  // 179
    {"Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", R::SimFreeRunSelect, 0, 0, U::Written},  // 180
    {"Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", R::SimTriggerValveMode, 0, 0, U::Written},  // 181
    {"Device1_Process1_CameraSimulator_TriggerValve_FreeRun_Select", R::SimFreeRunSelect, 1, 0, U::Written},  // 182
    {"Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode", R::SimTriggerValveMode, 1, 0, U::Written},  // 183
    {"Device1_Process2_CameraSimulator_TriggerValve_FreeRun_Select", R::SimFreeRunSelect, 2, 0, U::Written},  // 184
    {"Device1_Process2_CameraSimulator_TriggerValve_TriggerValve_Mode", R::SimTriggerValveMode, 2, 0, U::Written},  // 185
    {"Device1_Process3_CameraSimulator_TriggerValve_FreeRun_Select", R::SimFreeRunSelect, 3, 0, U::Written},  // 186
    {"Device1_Process3_CameraSimulator_TriggerValve_TriggerValve_Mode", R::SimTriggerValveMode, 3, 0, U::Written},  // 187
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 0, 0, U::Written},  // 188
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 1, 0, U::Written},  // 189
    {"Device1_Process2_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 2, 0, U::Written},  // 190
    {"Device1_Process3_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 3, 0, U::Written},  // 191
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 0, 0, U::Written},  // 192
    {"Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 1, 0, U::Written},  // 193
    {"Device1_Process2_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 2, 0, U::Written},  // 194
    {"Device1_Process3_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 3, 0, U::Written},  // 195
    {"Device1_Process4_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", R::GeneratorMinimumPeriod, 0, 0, U::Written},  // 196
    {"Device1_Process4_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number", R::GeneratorMinimumPeriod, 1, 0, U::Written},  // 197
    {"Device1_Process4_Trigger_TriggerCam2_Generators_Generator_MinimumPeriod_Number", R::GeneratorMinimumPeriod, 2, 0, U::Written},  // 198
    {"Device1_Process4_Trigger_TriggerCam3_Generators_Generator_MinimumPeriod_Number", R::GeneratorMinimumPeriod, 3, 0, U::Written},  // 199
    {"Device1_Process4_Trigger_Monitoring_ReadQueueStatus_Status", R::QueueStatus, kAllPorts, 0, U::Read},  // 200
    {"Device1_Process4_Trigger_Monitoring_ClearOverrideCam0_Mode", R::ClearOverride, 0, 0, U::Written},  // 201
    {"Device1_Process4_Trigger_Monitoring_ClearOverrideCam1_Mode", R::ClearOverride, 1, 0, U::Written},  // 202
    {"Device1_Process4_Trigger_Monitoring_ClearOverrideCam2_Mode", R::ClearOverride, 2, 0, U::Written},  // 203
    {"Device1_Process4_Trigger_Monitoring_ClearOverrideCam3_Mode", R::ClearOverride, 3, 0, U::Written},  // 204
    {"Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period", R::TriggerInputDebounce, kAllPorts, 0, U::WrittenAndRead},  // 205
    {"Device1_Process4_Trigger_TriggerInput_InputStatus_Status", R::TriggerInputStatus, kAllPorts, 0, U::Read},  // 206
    {"Device1_Process0_Camera_StatusTriggerICam_Status", R::CameraTriggerInputStatus, 0, 0, U::Read},  // 207
    {"Device1_Process1_Camera_StatusTriggerICam_Status", R::CameraTriggerInputStatus, 1, 0, U::Read},  // 208
    {"Device1_Process2_Camera_StatusTriggerICam_Status", R::CameraTriggerInputStatus, 2, 0, U::Read},  // 209
    {"Device1_Process3_Camera_StatusTriggerICam_Status", R::CameraTriggerInputStatus, 3, 0, U::Read},  // 210
    {"Device1_Process0_Camera_StatusGPICam_Status", R::CameraGpiStatus, 0, 0, U::Read},  // 211
    {"Device1_Process1_Camera_StatusGPICam_Status", R::CameraGpiStatus, 1, 0, U::Read},  // 212
    {"Device1_Process2_Camera_StatusGPICam_Status", R::CameraGpiStatus, 2, 0, U::Read},  // 213
    {"Device1_Process3_Camera_StatusGPICam_Status", R::CameraGpiStatus, 3, 0, U::Read},  // 214
    {"Device1_Process4_Trigger_TriggerCam0_InputSelect_Select_Select", R::TriggerInputSource, 0, 0, U::Written},  // 215
    {"Device1_Process4_Trigger_TriggerCam1_InputSelect_Select_Select", R::TriggerInputSource, 1, 0, U::Written},  // 216
    {"Device1_Process4_Trigger_TriggerCam2_InputSelect_Select_Select", R::TriggerInputSource, 2, 0, U::Written},  // 217
    {"Device1_Process4_Trigger_TriggerCam3_InputSelect_Select_Select", R::TriggerInputSource, 3, 0, U::Written},  // 218
    {"Device1_Process4_Trigger_TriggerCam0_InputSelect_Polarity_Invert", R::TriggerInputInvert, 0, 0, U::Written},  // 219
    {"Device1_Process4_Trigger_TriggerCam1_InputSelect_Polarity_Invert", R::TriggerInputInvert, 1, 0, U::Written},  // 220
    {"Device1_Process4_Trigger_TriggerCam2_InputSelect_Polarity_Invert", R::TriggerInputInvert, 2, 0, U::Written},  // 221
    {"Device1_Process4_Trigger_TriggerCam3_InputSelect_Polarity_Invert", R::TriggerInputInvert, 3, 0, U::Written},  // 222
    {"Device1_Process4_Trigger_TriggerCam0_Downscale_Downscale_Downscale", R::TriggerInputDownscale, 0, 0, U::Written},  // 223
    {"Device1_Process4_Trigger_TriggerCam1_Downscale_Downscale_Downscale", R::TriggerInputDownscale, 1, 0, U::Written},  // 224
    {"Device1_Process4_Trigger_TriggerCam2_Downscale_Downscale_Downscale", R::TriggerInputDownscale, 2, 0, U::Written},  // 225
    {"Device1_Process4_Trigger_TriggerCam3_Downscale_Downscale_Downscale", R::TriggerInputDownscale, 3, 0, U::Written},  // 226
    {"Device1_Process4_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", R::TriggerInputDownscalePhase, 0, 0, U::Written},  // 227
    {"Device1_Process4_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse", R::TriggerInputDownscalePhase, 1, 0, U::Written},  // 228
    {"Device1_Process4_Trigger_TriggerCam2_Downscale_Downscale_SelectedPulse", R::TriggerInputDownscalePhase, 2, 0, U::Written},  // 229
    {"Device1_Process4_Trigger_TriggerCam3_Downscale_Downscale_SelectedPulse", R::TriggerInputDownscalePhase, 3, 0, U::Written},  // 230
    {"Device1_Process4_Trigger_TriggerCam0_InputSelect_BypassSelect_Select", R::TriggerInputBypassSource, 0, 0, U::Written},  // 231
    {"Device1_Process4_Trigger_TriggerCam1_InputSelect_BypassSelect_Select", R::TriggerInputBypassSource, 1, 0, U::Written},  // 232
    {"Device1_Process4_Trigger_TriggerCam2_InputSelect_BypassSelect_Select", R::TriggerInputBypassSource, 2, 0, U::Written},  // 233
    {"Device1_Process4_Trigger_TriggerCam3_InputSelect_BypassSelect_Select", R::TriggerInputBypassSource, 3, 0, U::Written},  // 234
    {"Device1_Process4_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode", R::SoftwareTrigger, 0, 0, U::Written},  // 235
    {"Device1_Process4_Trigger_TriggerCam1_TriggerMode_SoftwareTrigger_Mode", R::SoftwareTrigger, 1, 0, U::Written},  // 236
    {"Device1_Process4_Trigger_TriggerCam2_TriggerMode_SoftwareTrigger_Mode", R::SoftwareTrigger, 2, 0, U::Written},  // 237
    {"Device1_Process4_Trigger_TriggerCam3_TriggerMode_SoftwareTrigger_Mode", R::SoftwareTrigger, 3, 0, U::Written},  // 238
    {"Device1_Process4_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", R::GeneratorMaximumReached, 0, 0, U::Read},  // 239
    {"Device1_Process4_Trigger_TriggerCam0_Generators_QueueValue_Status", R::QueueValue, 0, 0, U::Read},  // 240
    {"Device1_Process4_Trigger_TriggerCam1_Generators_Generator_MaximumReached_Status", R::GeneratorMaximumReached, 1, 0, U::Read},  // 241
    {"Device1_Process4_Trigger_TriggerCam1_Generators_QueueValue_Status", R::QueueValue, 1, 0, U::Read},  // 242
    {"Device1_Process4_Trigger_TriggerCam2_Generators_Generator_MaximumReached_Status", R::GeneratorMaximumReached, 2, 0, U::Read},  // 243
    {"Device1_Process4_Trigger_TriggerCam2_Generators_QueueValue_Status", R::QueueValue, 2, 0, U::Read},  // 244
    {"Device1_Process4_Trigger_TriggerCam3_Generators_Generator_MaximumReached_Status", R::GeneratorMaximumReached, 3, 0, U::Read},  // 245
    {"Device1_Process4_Trigger_TriggerCam3_Generators_QueueValue_Status", R::QueueValue, 3, 0, U::Read},  // 246
    {"Device1_Process4_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", R::InputStatsPulseCount, 0, 0, U::Read},  // 247
    {"Device1_Process4_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status", R::InputStatsPulseCount, 1, 0, U::Read},  // 248
    {"Device1_Process4_Trigger_TriggerCam2_InputStatistics_ReadPulses_Status", R::InputStatsPulseCount, 2, 0, U::Read},  // 249
    {"Device1_Process4_Trigger_TriggerCam3_InputStatistics_ReadPulses_Status", R::InputStatsPulseCount, 3, 0, U::Read},  // 250
    {"Device1_Process4_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode", R::InputStatsClearPulses, 0, 0, U::Written},  // 251
    {"Device1_Process4_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode", R::InputStatsClearPulses, 1, 0, U::Written},  // 252
    {"Device1_Process4_Trigger_TriggerCam2_InputStatistics_ClearPulses_Mode", R::InputStatsClearPulses, 2, 0, U::Written},  // 253
    {"Device1_Process4_Trigger_TriggerCam3_InputStatistics_ClearPulses_Mode", R::InputStatsClearPulses, 3, 0, U::Written},  // 254
    {"Device1_Process4_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status", R::InputStatsPeriod, 0, 0, U::Read},  // 255
    {"Device1_Process4_Trigger_TriggerCam1_InputStatistics_ReadPeriod_Status", R::InputStatsPeriod, 1, 0, U::Read},  // 256
    {"Device1_Process4_Trigger_TriggerCam2_InputStatistics_ReadPeriod_Status", R::InputStatsPeriod, 2, 0, U::Read},  // 257
    {"Device1_Process4_Trigger_TriggerCam3_InputStatistics_ReadPeriod_Status", R::InputStatsPeriod, 3, 0, U::Read},  // 258
    {"Device1_Process4_Trigger_TriggerCam0_Generators_Sequence_Downscale", R::SequencerDownscale, 0, 0, U::Written},  // 259
    {"Device1_Process4_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", R::SequencerSelectedPulse, 0, 0, U::Written},  // 260
    {"Device1_Process4_Trigger_TriggerCam1_Generators_Sequence_Downscale", R::SequencerDownscale, 1, 0, U::Written},  // 261
    {"Device1_Process4_Trigger_TriggerCam1_Generators_Sequence_SelectedPulse", R::SequencerSelectedPulse, 1, 0, U::Written},  // 262
    {"Device1_Process4_Trigger_TriggerCam2_Generators_Sequence_Downscale", R::SequencerDownscale, 2, 0, U::Written},  // 263
    {"Device1_Process4_Trigger_TriggerCam2_Generators_Sequence_SelectedPulse", R::SequencerSelectedPulse, 2, 0, U::Written},  // 264
    {"Device1_Process4_Trigger_TriggerCam3_Generators_Sequence_Downscale", R::SequencerDownscale, 3, 0, U::Written},  // 265
    {"Device1_Process4_Trigger_TriggerCam3_Generators_Sequence_SelectedPulse", R::SequencerSelectedPulse, 3, 0, U::Written},  // 266
    {"Device1_Process4_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number", R::QueueFullValue, 0, 0, U::Written},  // 267
    {"Device1_Process4_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select", R::QueueEnabled, 0, 0, U::Written},  // 268
    {"Device1_Process4_Trigger_TriggerCam1_Generators_Queue_QueueFullValue_Number", R::QueueFullValue, 1, 0, U::Written},  // 269
    {"Device1_Process4_Trigger_TriggerCam1_Generators_Queue_QueueEnabled_Select", R::QueueEnabled, 1, 0, U::Written},  // 270
    {"Device1_Process4_Trigger_TriggerCam2_Generators_Queue_QueueFullValue_Number", R::QueueFullValue, 2, 0, U::Written},  // 271
    {"Device1_Process4_Trigger_TriggerCam2_Generators_Queue_QueueEnabled_Select", R::QueueEnabled, 2, 0, U::Written},  // 272
    {"Device1_Process4_Trigger_TriggerCam3_Generators_Queue_QueueFullValue_Number", R::QueueFullValue, 3, 0, U::Written},  // 273
    {"Device1_Process4_Trigger_TriggerCam3_Generators_Queue_QueueEnabled_Select", R::QueueEnabled, 3, 0, U::Written},  // 274
    {"Device1_Process4_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", R::PulseFormGenDownscale, 0, 0, U::Written},  // 275
    {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", R::PulseFormGenDownscale, 1, 0, U::Written},  // 276
    {"Device1_Process4_Trigger_TriggerCam2_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", R::PulseFormGenDownscale, 2, 0, U::Written},  // 277
    {"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", R::PulseFormGenDownscale, 3, 0, U::Written},  // 278
    {"Device1_Process4_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 0, 0, U::Written},  // 279
    {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 1, 0, U::Written},  // 280
    {"Device1_Process4_Trigger_TriggerCam2_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 2, 0, U::Written},  // 281
    {"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 3, 0, U::Written},  // 282
    {"Device1_Process4_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", R::PulseFormGenDelay, 0, 0, U::WrittenAndRead},  // 283
    {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", R::PulseFormGenDelay, 1, 0, U::WrittenAndRead},  // 284
    {"Device1_Process4_Trigger_TriggerCam2_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", R::PulseFormGenDelay, 2, 0, U::WrittenAndRead},  // 285
    {"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", R::PulseFormGenDelay, 3, 0, U::WrittenAndRead},  // 286
    {"Device1_Process4_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", R::PulseFormGenWidth, 0, 0, U::WrittenAndRead},  // 287
    {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width", R::PulseFormGenWidth, 1, 0, U::WrittenAndRead},  // 288
    {"Device1_Process4_Trigger_TriggerCam2_PulseFormGenerators_PulseFormGenerator0_Width_Width", R::PulseFormGenWidth, 2, 0, U::WrittenAndRead},  // 289
    {"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator0_Width_Width", R::PulseFormGenWidth, 3, 0, U::WrittenAndRead},  // 290
    {"Device1_Process4_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", R::PulseFormGenDownscale, 0, 1, U::Written},  // 291
    {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", R::PulseFormGenDownscale, 1, 1, U::Written},  // 292
    {"Device1_Process4_Trigger_TriggerCam2_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", R::PulseFormGenDownscale, 2, 1, U::Written},  // 293
    {"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", R::PulseFormGenDownscale, 3, 1, U::Written},  // 294
    {"Device1_Process4_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 0, 1, U::Written},  // 295
    {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 1, 1, U::Written},  // 296
    {"Device1_Process4_Trigger_TriggerCam2_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 2, 1, U::Written},  // 297
    {"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 3, 1, U::Written},  // 298
    {"Device1_Process4_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", R::PulseFormGenDelay, 0, 1, U::WrittenAndRead},  // 299
    {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", R::PulseFormGenDelay, 1, 1, U::WrittenAndRead},  // 300
    {"Device1_Process4_Trigger_TriggerCam2_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", R::PulseFormGenDelay, 2, 1, U::WrittenAndRead},  // 301
    {"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", R::PulseFormGenDelay, 3, 1, U::WrittenAndRead},  // 302
    {"Device1_Process4_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", R::PulseFormGenWidth, 0, 1, U::WrittenAndRead},  // 303
    {"Device1_Process4_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Width_Width", R::PulseFormGenWidth, 1, 1, U::WrittenAndRead},  // 304
    {"Device1_Process4_Trigger_TriggerCam2_PulseFormGenerators_PulseFormGenerator1_Width_Width", R::PulseFormGenWidth, 2, 1, U::WrittenAndRead},  // 305
    {"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator1_Width_Width", R::PulseFormGenWidth, 3, 1, U::WrittenAndRead},  // 306
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_SelectTrigger_Polarity_Invert", R::CameraTriggerOutInvert, 0, 0, U::Written},  // 307
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_SelectTrigger_Polarity_Invert", R::CameraTriggerOutInvert, 1, 0, U::Written},  // 308
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_SelectTrigger_Polarity_Invert", R::CameraTriggerOutInvert, 2, 0, U::Written},  // 309
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_SelectTrigger_Polarity_Invert", R::CameraTriggerOutInvert, 3, 0, U::Written},  // 310
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select0_Polarity_Invert", R::CameraGpoInvert, 0, 0, U::Written},  // 311
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select0_Polarity_Invert", R::CameraGpoInvert, 1, 0, U::Written},  // 312
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select0_Polarity_Invert", R::CameraGpoInvert, 2, 0, U::Written},  // 313
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select0_Polarity_Invert", R::CameraGpoInvert, 3, 0, U::Written},  // 314
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select1_Polarity_Invert", R::CameraGpoInvert, 0, 1, U::Written},  // 315
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select1_Polarity_Invert", R::CameraGpoInvert, 1, 1, U::Written},  // 316
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select1_Polarity_Invert", R::CameraGpoInvert, 2, 1, U::Written},  // 317
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select1_Polarity_Invert", R::CameraGpoInvert, 3, 1, U::Written},  // 318
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select2_Polarity_Invert", R::CameraGpoInvert, 0, 2, U::Written},  // 319
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select2_Polarity_Invert", R::CameraGpoInvert, 1, 2, U::Written},  // 320
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select2_Polarity_Invert", R::CameraGpoInvert, 2, 2, U::Written},  // 321
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select2_Polarity_Invert", R::CameraGpoInvert, 3, 2, U::Written},  // 322
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select3_Polarity_Invert", R::CameraGpoInvert, 0, 3, U::Written},  // 323
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select3_Polarity_Invert", R::CameraGpoInvert, 1, 3, U::Written},  // 324
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select3_Polarity_Invert", R::CameraGpoInvert, 2, 3, U::Written},  // 325
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select3_Polarity_Invert", R::CameraGpoInvert, 3, 3, U::Written},  // 326
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select4_Polarity_Invert", R::CameraGpoInvert, 0, 4, U::Written},  // 327
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select4_Polarity_Invert", R::CameraGpoInvert, 1, 4, U::Written},  // 328
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select4_Polarity_Invert", R::CameraGpoInvert, 2, 4, U::Written},  // 329
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select4_Polarity_Invert", R::CameraGpoInvert, 3, 4, U::Written},  // 330
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select5_Polarity_Invert", R::CameraGpoInvert, 0, 5, U::Written},  // 331
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select5_Polarity_Invert", R::CameraGpoInvert, 1, 5, U::Written},  // 332
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select5_Polarity_Invert", R::CameraGpoInvert, 2, 5, U::Written},  // 333
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select5_Polarity_Invert", R::CameraGpoInvert, 3, 5, U::Written},  // 334
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select6_Polarity_Invert", R::CameraGpoInvert, 0, 6, U::Written},  // 335
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select6_Polarity_Invert", R::CameraGpoInvert, 1, 6, U::Written},  // 336
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select6_Polarity_Invert", R::CameraGpoInvert, 2, 6, U::Written},  // 337
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select6_Polarity_Invert", R::CameraGpoInvert, 3, 6, U::Written},  // 338
    {"Device1_Process4_Trigger_TriggerCam0_CameraControl_Select7_Polarity_Invert", R::CameraGpoInvert, 0, 7, U::Written},  // 339
    {"Device1_Process4_Trigger_TriggerCam1_CameraControl_Select7_Polarity_Invert", R::CameraGpoInvert, 1, 7, U::Written},  // 340
    {"Device1_Process4_Trigger_TriggerCam2_CameraControl_Select7_Polarity_Invert", R::CameraGpoInvert, 2, 7, U::Written},  // 341
    {"Device1_Process4_Trigger_TriggerCam3_CameraControl_Select7_Polarity_Invert", R::CameraGpoInvert, 3, 7, U::Written},  // 342
    {"Device1_Process4_Trigger_TriggerCam0_TriggerOutput_Select0_Polarity_Invert", R::TriggerOutInvert, 0, 0, U::Written},  // 343
    {"Device1_Process4_Trigger_TriggerCam1_TriggerOutput_Select0_Polarity_Invert", R::TriggerOutInvert, 1, 0, U::Written},  // 344
    {"Device1_Process4_Trigger_TriggerCam2_TriggerOutput_Select0_Polarity_Invert", R::TriggerOutInvert, 2, 0, U::Written},  // 345
    {"Device1_Process4_Trigger_TriggerCam3_TriggerOutput_Select0_Polarity_Invert", R::TriggerOutInvert, 3, 0, U::Written},  // 346
    {"Device1_Process4_Trigger_TriggerCam0_TriggerOutput_Select1_Polarity_Invert", R::TriggerOutInvert, 0, 1, U::Written},  // 347
    {"Device1_Process4_Trigger_TriggerCam1_TriggerOutput_Select1_Polarity_Invert", R::TriggerOutInvert, 1, 1, U::Written},  // 348
    {"Device1_Process4_Trigger_TriggerCam2_TriggerOutput_Select1_Polarity_Invert", R::TriggerOutInvert, 2, 1, U::Written},  // 349
    {"Device1_Process4_Trigger_TriggerCam3_TriggerOutput_Select1_Polarity_Invert", R::TriggerOutInvert, 3, 1, U::Written},  // 350
    {"Device1_Process4_Trigger_TriggerCam0_OutputStatistics_Select_Select", R::OutputStatsSource, 0, 0, U::Written},  // 351
    {"Device1_Process4_Trigger_TriggerCam1_OutputStatistics_Select_Select", R::OutputStatsSource, 1, 0, U::Written},  // 352
    {"Device1_Process4_Trigger_TriggerCam2_OutputStatistics_Select_Select", R::OutputStatsSource, 2, 0, U::Written},  // 353
    {"Device1_Process4_Trigger_TriggerCam3_OutputStatistics_Select_Select", R::OutputStatsSource, 3, 0, U::Written},  // 354
    {"Device1_Process4_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", R::OutputStatsPulseCount, 0, 0, U::Read},  // 355
    {"Device1_Process4_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status", R::OutputStatsPulseCount, 1, 0, U::Read},  // 356
    {"Device1_Process4_Trigger_TriggerCam2_OutputStatistics_ReadPulses_Status", R::OutputStatsPulseCount, 2, 0, U::Read},  // 357
    {"Device1_Process4_Trigger_TriggerCam3_OutputStatistics_ReadPulses_Status", R::OutputStatsPulseCount, 3, 0, U::Read},  // 358
    {"Device1_Process4_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode", R::OutputStatsClearPulses, 0, 0, U::Written},  // 359
    {"Device1_Process4_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode", R::OutputStatsClearPulses, 1, 0, U::Written},  // 360
    {"Device1_Process4_Trigger_TriggerCam2_OutputStatistics_ClearPulses_Mode", R::OutputStatsClearPulses, 2, 0, U::Written},  // 361
    {"Device1_Process4_Trigger_TriggerCam3_OutputStatistics_ClearPulses_Mode", R::OutputStatsClearPulses, 3, 0, U::Written},  // 362
    {"Device1_Process4_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", R::ClearMissingFrame, 0, 0, U::Written},  // 363
    {"Device1_Process4_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode", R::ClearMissingFrame, 1, 0, U::Written},  // 364
    {"Device1_Process4_Trigger_Monitoring_ClearMissingFrame_Cam2_Mode", R::ClearMissingFrame, 2, 0, U::Written},  // 365
    {"Device1_Process4_Trigger_Monitoring_ClearMissingFrame_Cam3_Mode", R::ClearMissingFrame, 3, 0, U::Written},  // 366
};
// clang-format on

}  // namespace

// Port by port first: the simulator group, then the lookup table and the port's TriggerCam section (port 0
// has no slave-mode register: its block is one row shorter); then the per-port groups and the board-wide
// registers.
constexpr std::array<kit::RegisterRow, kRegisterCount> registerList = kit::join(
    kit::rows::process0SimulatorSizeRegisters, kPort0LutAndTrigger, kit::rows::process1SimulatorSizeRegisters,
    kPorts1To3, kit::rows::appletBoardStatusRegisters, kImagePathsAndTrigger);

}  // namespace tarv::brelmont
