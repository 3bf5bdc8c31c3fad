// The tables of the single-camera gray area-scan applets with shading (Helmsary, Istrevan): one camera on
// port 0 with its image path under Process0 (camera simulator, lookup table, two DRAM buffers, two shading
// buffers, output format) and its trigger block under Process1 (four pulse-form generators, eight trigger
// outputs). The registry, the dispatch rows and most register rows are the same in each; what an applet
// changes (pixel formats, processing bits, region limits, the registers of its region-of-interest stage or
// pixel-depth selector) it passes to the functions below or joins in between the register groups.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/output_format.h"
#include "tarv/kit/rows/shading.h"
#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit::single_camera_area {

constexpr int kPortCount = 1;

// Row i is parameter index i; the descriptions are port 0's.
constexpr int kParameterCount = 139;
extern const std::array<ParameterRow, kParameterCount> parameterRegistry;

// The camera's buffer overflow, also reported as FG_OVERFLOW_CAM0.
extern const EventAliasRow eventAliases[1];

// One row per id of port 0, the description query included.
constexpr int kDispatchRowCount = 140;
extern const std::array<DispatchRow, kDispatchRowCount> dispatchRows;

// The tables that follow an applet's image path where it is not the gray shading one (the Bayer applets'
// bayerImagePathTables): its registry, dispatch rows, configuration keys and the set calls that close a
// configuration load.
struct ImagePathTables {
    Table<ParameterRow> parameters;
    Table<DispatchRow> dispatch;
    Table<ConfigKeyRow> configKeys;
    Table<DefaultRow> configurationClosing;
};

// FG_FORMAT: gray output of 8, 16 and 10 bits.
extern const EnumerationEntry grayFormat10Entries[3];

// ---- register groups, in slot order; an applet joins them with its own rows ----------------------------
using R = RegisterRole;
using U = RegisterUse;

// clang-format off
// The lookup table and the two shading buffers' coefficient files and loads: coefficient-file instance
// 2b + k is buffer b's file k, load instance b is buffer b's. Four names carry a blank before their last
// digit, as the design spells them.
inline constexpr RegisterRow lutShadingRegisters[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", R::LutContent, 0, 0, U::Written},  // 6
    {"Device1_Process0_Shading_ShadingBuffer_0_CoefficientFile 0", R::ShadingCoefficientFile, 0, 0, U::Written},  // 7
    {"Device1_Process0_Shading_ShadingBuffer_0_CoefficientFile 1", R::ShadingCoefficientFile, 0, 1, U::Written},  // 8
    {"Device1_Process0_Shading_ShadingBuffer_0_LoadCoefficients", R::ShadingLoadCoefficients, 0, 0, U::Written},  // 9
    {"Device1_Process0_Shading_ShadingBuffer_1_CoefficientFile 0", R::ShadingCoefficientFile, 0, 2, U::Written},  // 10
    {"Device1_Process0_Shading_ShadingBuffer_1_CoefficientFile 1", R::ShadingCoefficientFile, 0, 3, U::Written},  // 11
    {"Device1_Process0_Shading_ShadingBuffer_1_LoadCoefficients", R::ShadingLoadCoefficients, 0, 1, U::Written},  // 12
};

// The camera's section of the trigger block (Process1): camera and trigger outputs, the trigger mode and
// the clears the mode transitions pulse; then the camera's trigger-packet mode.
inline constexpr RegisterRow triggerCameraRegisters[] = {
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Select_Select", R::CameraGpoSource, 0, 0, U::Written},  // 13
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select1_Select_Select", R::CameraGpoSource, 0, 1, U::Written},  // 14
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select2_Select_Select", R::CameraGpoSource, 0, 2, U::Written},  // 15
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select3_Select_Select", R::CameraGpoSource, 0, 3, U::Written},  // 16
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select4_Select_Select", R::CameraGpoSource, 0, 4, U::Written},  // 17
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select5_Select_Select", R::CameraGpoSource, 0, 5, U::Written},  // 18
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select6_Select_Select", R::CameraGpoSource, 0, 6, U::Written},  // 19
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select7_Select_Select", R::CameraGpoSource, 0, 7, U::Written},  // 20
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_SelectTrigger_Select_Select", R::CameraTriggerOutSource, 0, 0, U::Written},  // 21
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select0_Select_Select", R::TriggerOutSource, 0, 0, U::Written},  // 22
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select1_Select_Select", R::TriggerOutSource, 0, 1, U::Written},  // 23
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select2_Select_Select", R::TriggerOutSource, 0, 2, U::Written},  // 24
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select", R::TriggerOutSource, 0, 3, U::Written},  // 25
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select4_Select_Select", R::TriggerOutSource, 0, 4, U::Written},  // 26
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select5_Select_Select", R::TriggerOutSource, 0, 5, U::Written},  // 27
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Select_Select", R::TriggerOutSource, 0, 6, U::Written},  // 28
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select7_Select_Select", R::TriggerOutSource, 0, 7, U::Written},  // 29
    {"Device1_Process1_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", R::TriggerSelectExternal, 0, 0, U::Written},  // 30
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select", R::PulseFormGenEnable, 0, 0, U::Written},  // 31
    {"Device1_Process1_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", R::MissingFrameResetMode, 0, 0, U::Written},  // 32
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 0, 0, U::Written},  // 33
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 0, 1, U::Written},  // 34
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 0, 2, U::Written},  // 35
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", R::PulseFormGenClearDownscale, 0, 3, U::Written},  // 36
    {"Device1_Process1_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", R::ClearQueuePulse, 0, 0, U::Written},  // 37
    {"Device1_Process1_Trigger_TriggerCam0_Generators_EnableQueue_Select", R::EnableQueue, 0, 0, U::Written},  // 38
    {"Device1_Process1_Trigger_TriggerCam0_Downscale_Clear_Mode", R::InputDownscaleClear, 0, 0, U::Written},  // 39
    {"Device1_Process1_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", R::SequencerClearDownscale, 0, 0, U::Written},  // 40
    {"Device1_Process0_Camera_Camera_TxTriggerPacketMode", R::TxTriggerPacketMode, 0, 0, U::Written},  // 41
};

// The two DRAM buffers' and the two shading windows' lengths (instance = buffer or window).
inline constexpr RegisterRow bufferWindowLengthRegisters[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0, U::Written},  // 56
    {"Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1, U::Written},  // 57
    {"Device1_Process0_Shading_ShadingBuffer_0_XLength", R::ShadingWindowXLength, 0, 0, U::Written},  // 58
    {"Device1_Process0_Shading_ShadingBuffer_0_UpdateROI", R::ShadingWindowUpdateRoi, 0, 0, U::Written},  // 59
    {"Device1_Process0_Shading_ShadingBuffer_1_XLength", R::ShadingWindowXLength, 0, 1, U::Written},  // 60
    {"Device1_Process0_Shading_ShadingBuffer_1_UpdateROI", R::ShadingWindowUpdateRoi, 0, 1, U::Written},  // 61
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 0, 0, U::Written},  // 62
    {"Device1_Process0_Buffer_0_DRAM_A_1_YLength", R::RoiHeight, 0, 1, U::Written},  // 63
    {"Device1_Process0_Shading_ShadingBuffer_0_YLength", R::ShadingWindowYLength, 0, 0, U::Written},  // 64
    {"Device1_Process0_Shading_ShadingBuffer_1_YLength", R::ShadingWindowYLength, 0, 1, U::Written},  // 65
};

// The buffers' and windows' offsets and the buffer status.
inline constexpr RegisterRow offsetsToFillLevelRegisters[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 0, 0, U::Written},  // 67
    {"Device1_Process0_Buffer_0_DRAM_A_1_XOffset", R::RoiXOffset, 0, 1, U::Written},  // 68
    {"Device1_Process0_Shading_ShadingBuffer_0_XOffset", R::ShadingWindowXOffset, 0, 0, U::Written},  // 69
    {"Device1_Process0_Shading_ShadingBuffer_1_XOffset", R::ShadingWindowXOffset, 0, 1, U::Written},  // 70
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 0, 0, U::Written},  // 71
    {"Device1_Process0_Buffer_0_DRAM_A_1_YOffset", R::RoiYOffset, 0, 1, U::Written},  // 72
    {"Device1_Process0_Shading_ShadingBuffer_0_YOffset", R::ShadingWindowYOffset, 0, 0, U::Written},  // 73
    {"Device1_Process0_Shading_ShadingBuffer_1_YOffset", R::ShadingWindowYOffset, 0, 1, U::Written},  // 74
    {"Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0, U::Read},  // 75
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0, U::Read},  // 76
    {"Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", R::BufferFillLevel, 0, 1, U::Read},  // 77
};

// The output format's select and bit alignment, in a design that selects them.
inline constexpr RegisterRow outputFormatRegisters[] = {
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 0, 0, U::Written},  // 78
    {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", R::OutputBitAlignment, 0, 0, U::Written},  // 79
};

// The camera simulator's pattern and clock, and the image selector.
inline constexpr RegisterRow simulatorSelectorRegisters[] = {
    {"Device1_Process0_CameraSimulator_Enable_SelectSource", R::SimEnable, 0, 0, U::Written},  // 80
    {"Device1_Process0_CameraSimulator_EnableX_Enable_Value", R::SimPatternEnableX, 0, 0, U::Written},  // 81
    {"Device1_Process0_CameraSimulator_Y_Divisor", R::SimPatternYDivisor, 0, 0, U::Written},  // 82
    {"Device1_Process0_CameraSimulator_Offset_Value", R::SimPatternOffset, 0, 0, U::Written},  // 83
    {"Device1_Process0_CameraSimulator_Frame_Divisor", R::SimRollDivisor, 0, 0, U::Written},  // 84
    {"Device1_Process0_CameraSimulator_ControlPixelClock_Mode", R::SimPixelClockMode, 0, 0, U::Written},  // 85
    {"Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", R::SimRepeatPatternDivisor, 0, 0, U::Written},  // 86
    {"Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", R::SimFreeRunSelect, 0, 0, U::Written},  // 87
    {"Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", R::SimTriggerValveMode, 0, 0, U::Written},  // 88
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", R::ImageSelectPeriod, 0, 0, U::Written},  // 89
    {"Device1_Process0_ImageSelector_FG_IMG_SELECT_PHASE_Number", R::ImageSelectPhase, 0, 0, U::Written},  // 90
};

// The noise filter and shading switches.
inline constexpr RegisterRow noiseFilterShadingRegisters[] = {
    {"Device1_Process0_NoiseFilter_Select_Value", R::NoiseFilterSelect, 0, 0, U::Written},  // 91
    {"Device1_Process0_Shading_EnableShading_SelectSource", R::ShadingEnable, 0, 0, U::Written},  // 92
    {"Device1_Process0_Shading_VirtualTrash_Enable_Value", R::ShadingVirtualTrash, 0, 0, U::Written},  // 93
    {"Device1_Process0_NoiseFilter_EnableDeadPixelReplacement_Value", R::DeadPixelReplacement, 0, 0, U::Written},  // 94
};

// The rest of the trigger block: generator, monitoring, trigger input and its statistics, sequencer, queue,
// pulse-form generators, polarities, output statistics and the missing-frame clear.
inline constexpr RegisterRow triggerBlockRegisters[] = {
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", R::GeneratorMinimumPeriod, 0, 0, U::Written},  // 95
    {"Device1_Process1_Trigger_Monitoring_ReadQueueStatus_Status", R::QueueStatus, kAllPorts, 0, U::Read},  // 96
    {"Device1_Process1_Trigger_Monitoring_ClearOverrideCam0_Mode", R::ClearOverride, 0, 0, U::Written},  // 97
    {"Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period", R::TriggerInputDebounce, kAllPorts, 0, U::WrittenAndRead},  // 98
    {"Device1_Process1_Trigger_TriggerInput_InputStatus_Status", R::TriggerInputStatus, kAllPorts, 0, U::Read},  // 99
    {"Device1_Process0_Camera_StatusTriggerICam_Status", R::CameraTriggerInputStatus, 0, 0, U::Read},  // 100
    {"Device1_Process0_Camera_StatusGPICam_Status", R::CameraGpiStatus, 0, 0, U::Read},  // 101
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_Select_Select", R::TriggerInputSource, 0, 0, U::Written},  // 102
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_Polarity_Invert", R::TriggerInputInvert, 0, 0, U::Written},  // 103
    {"Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_Downscale", R::TriggerInputDownscale, 0, 0, U::Written},  // 104
    {"Device1_Process1_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", R::TriggerInputDownscalePhase, 0, 0, U::Written},  // 105
    {"Device1_Process1_Trigger_TriggerCam0_InputSelect_BypassSelect_Select", R::TriggerInputBypassSource, 0, 0, U::Written},  // 106
    {"Device1_Process1_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode", R::SoftwareTrigger, 0, 0, U::Written},  // 107
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", R::GeneratorMaximumReached, 0, 0, U::Read},  // 108
    {"Device1_Process1_Trigger_TriggerCam0_Generators_QueueValue_Status", R::QueueValue, 0, 0, U::Read},  // 109
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", R::InputStatsPulseCount, 0, 0, U::Read},  // 110
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode", R::InputStatsClearPulses, 0, 0, U::Written},  // 111
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status", R::InputStatsPeriod, 0, 0, U::Read},  // 112
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMax_Status", R::InputStatsReadMax, 0, 0, U::Read},  // 113
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ReadMin_Status", R::InputStatsReadMin, 0, 0, U::Read},  // 114
    {"Device1_Process1_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", R::InputStatsClearMinMax, 0, 0, U::WrittenAndRead},  // 115
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_Downscale", R::SequencerDownscale, 0, 0, U::Written},  // 116
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", R::SequencerSelectedPulse, 0, 0, U::Written},  // 117
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number", R::QueueFullValue, 0, 0, U::Written},  // 118
    {"Device1_Process1_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select", R::QueueEnabled, 0, 0, U::Written},  // 119
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", R::PulseFormGenDownscale, 0, 0, U::Written},  // 120
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 0, 0, U::Written},  // 121
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", R::PulseFormGenDelay, 0, 0, U::WrittenAndRead},  // 122
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", R::PulseFormGenWidth, 0, 0, U::WrittenAndRead},  // 123
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", R::PulseFormGenDownscale, 0, 1, U::Written},  // 124
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 0, 1, U::Written},  // 125
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", R::PulseFormGenDelay, 0, 1, U::WrittenAndRead},  // 126
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", R::PulseFormGenWidth, 0, 1, U::WrittenAndRead},  // 127
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", R::PulseFormGenDownscale, 0, 2, U::Written},  // 128
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 0, 2, U::Written},  // 129
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", R::PulseFormGenDelay, 0, 2, U::WrittenAndRead},  // 130
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width", R::PulseFormGenWidth, 0, 2, U::WrittenAndRead},  // 131
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", R::PulseFormGenDownscale, 0, 3, U::Written},  // 132
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", R::PulseFormGenDownscalePhase, 0, 3, U::Written},  // 133
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", R::PulseFormGenDelay, 0, 3, U::WrittenAndRead},  // 134
    {"Device1_Process1_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width", R::PulseFormGenWidth, 0, 3, U::WrittenAndRead},  // 135
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_SelectTrigger_Polarity_Invert", R::CameraTriggerOutInvert, 0, 0, U::Written},  // 136
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select0_Polarity_Invert", R::CameraGpoInvert, 0, 0, U::Written},  // 137
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select1_Polarity_Invert", R::CameraGpoInvert, 0, 1, U::Written},  // 138
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select2_Polarity_Invert", R::CameraGpoInvert, 0, 2, U::Written},  // 139
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select3_Polarity_Invert", R::CameraGpoInvert, 0, 3, U::Written},  // 140
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select4_Polarity_Invert", R::CameraGpoInvert, 0, 4, U::Written},  // 141
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select5_Polarity_Invert", R::CameraGpoInvert, 0, 5, U::Written},  // 142
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select6_Polarity_Invert", R::CameraGpoInvert, 0, 6, U::Written},  // 143
    {"Device1_Process1_Trigger_TriggerCam0_CameraControl_Select7_Polarity_Invert", R::CameraGpoInvert, 0, 7, U::Written},  // 144
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select0_Polarity_Invert", R::TriggerOutInvert, 0, 0, U::Written},  // 145
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select1_Polarity_Invert", R::TriggerOutInvert, 0, 1, U::Written},  // 146
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select2_Polarity_Invert", R::TriggerOutInvert, 0, 2, U::Written},  // 147
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select3_Polarity_Invert", R::TriggerOutInvert, 0, 3, U::Written},  // 148
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select4_Polarity_Invert", R::TriggerOutInvert, 0, 4, U::Written},  // 149
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select5_Polarity_Invert", R::TriggerOutInvert, 0, 5, U::Written},  // 150
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select6_Polarity_Invert", R::TriggerOutInvert, 0, 6, U::Written},  // 151
    {"Device1_Process1_Trigger_TriggerCam0_TriggerOutput_Select7_Polarity_Invert", R::TriggerOutInvert, 0, 7, U::Written},  // 152
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_Select_Select", R::OutputStatsSource, 0, 0, U::Written},  // 153
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", R::OutputStatsPulseCount, 0, 0, U::Read},  // 154
    {"Device1_Process1_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode", R::OutputStatsClearPulses, 0, 0, U::Written},  // 155
    {"Device1_Process1_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", R::ClearMissingFrame, 0, 0, U::Written},  // 156
};
// clang-format on

// The simulator's pattern to the end of the trigger block.
inline constexpr auto simulatorToTriggerRegisters =
    join(simulatorSelectorRegisters, noiseFilterShadingRegisters, triggerBlockRegisters);

// The list from the buffers' offsets to the end: offsets, status, output format, simulator to trigger.
inline constexpr auto offsetsToTriggerRegisters =
    join(offsetsToFillLevelRegisters, outputFormatRegisters, simulatorToTriggerRegisters);

// The camera simulator's size and pixel-frequency registers, the lookup table and shading files, the
// trigger section and the board status: the list up to the buffers' lengths.
inline constexpr auto cameraPathRegisters = join(rows::process0SimulatorSizeRegisters, lutShadingRegisters,
                                                 triggerCameraRegisters, rows::appletBoardStatusRegisters);

// ---- tables of the applet's processing bits and limits ------------------------------------------------

// What the tree, the cache and the defaults take from the applet.
struct ImagePathLimits {
    EnumerationTable pixelFormats;  // FG_PIXELFORMAT
    std::int32_t widthMax;          // FG_WIDTH (from 32 in steps of 16)
    std::int32_t xOffsetMax;        // FG_XOFFSET (in steps of 16)
    std::int32_t levelMax;          // the largest gray level: 2^bits - 1
    double normalisationIncrement;  // steps of the shading normalisation value

    // FG_FORMAT's list, and the smallest width and the step of width and x offset where they are not the
    // above.
    EnumerationTable formats = grayFormat10Entries;
    std::int32_t widthMin = 32;
    std::int32_t regionStep = 16;
};

// The enumeration tables the tree and handlers use, in the order Info lists them.
// The 85 keys of the port section of a configuration file, in file order: the image and simulator, the
// image selector, noise filter, lookup table, shading,
// then the trigger with its four generators and eight outputs. The kit's shadingConfigurationClosing
// closes the load.
constexpr int kConfigKeyCount = 85;
extern const std::array<ConfigKeyRow, kConfigKeyCount> configKeys;

constexpr int kEnumerationTableCount = 21;
// Where the tables the output format serves stand in that order, and the shading's gain-correction modes.
constexpr std::size_t kPixelFormatTable = 0;
constexpr std::size_t kFormatTable = 15;
constexpr std::size_t kGainCorrectionModeTable = 12;
constexpr std::array<EnumerationTable, kEnumerationTableCount> enumerationTables(
    EnumerationTable pixelFormats, EnumerationTable formats = grayFormat10Entries) {
    return {{
        pixelFormats,
        cxpTriggerPacketModeEntries,
        triggerInSourceEntries,
        triggerInPolarityEntries,
        busyFlagEntries,
        applyEntries,
        onOffEntries,
        fourGeneratorOutputSourceEntries,
        yesNoEntries,
        fourPulseGeneratorEntries,
        areaTriggerModeEntries,
        triggerStateEntries,
        gainCorrectionModeEntries,
        lutImplementationTypeEntries,
        lutTypeEntries,
        formats,
        bitAlignmentEntries,
        cameraSimulatorEnableEntries,
        cameraSimulatorPatternEntries,
        cameraSimulatorSelectModeEntries,
        cameraSimulatorTriggerModeEntries,
    }};
}

// The camera's rows of the tree: the applet's pixel formats, the trigger packet mode and the region of its
// limits (access 3: read-write without bit 2).
constexpr std::array<TreeRow, 6> coaXPressRoiTree(const ImagePathLimits& limits) {
    rows::RegionTreeLimits region;
    region.widthMin = limits.widthMin;
    region.widthMax = limits.widthMax;
    region.step = limits.regionStep;
    region.heightMin = 2;
    region.xOffsetMax = limits.xOffsetMax;
    return rows::cameraRegionTree(limits.pixelFormats, region);
}

// The trigger of the one camera (input to rate, four generators, eight outputs), the buffer's overflow and
// the image selector: the rows between the camera and the image path.
inline constexpr auto triggerOverflowSelectorTree =
    join(rows::triggerInputTree, rows::triggerInputCountTree, rows::triggerInputMinMaxTree,
         rows::sequencerQueueTree, rows::pulseFormGenerators01Tree, rows::pulseFormGenerators23Tree,
         rows::fourGeneratorOutputsTree, rows::outputs47Tree, rows::areaTriggerModeTree,
         rows::triggerStateRateTree, rows::overflowImageSelectorTree);

// The rows after the image path: the applet's FG_FORMAT list (access 3), the alignment and pixel depth, the
// camera simulator and the miscellaneous values.
constexpr auto outputToMiscellaneousTree(const ImagePathLimits& limits) {
    const TreeRow outputFormat[] = {
        rows::enumNode("Output Format", "Output Format", fg::FG_FORMAT, limits.formats, 3, 1, ""),
    };
    return join(outputFormat, rows::outputAlignmentTree, rows::cameraSimulatorTree,
                rows::cameraSimulatorPartsTree, rows::miscellaneousTree);
}

// The tree of port 0: 27 categories, 132 nodes. Access 3 marks the region of interest, the output format
// and the shading apply command (read-write without bit 2).
constexpr int kTreeNodeCount = 132;
constexpr std::array<TreeRow, kTreeNodeCount> treeRows(const ImagePathLimits& limits) {
    using namespace rows;
    const std::int32_t lutEntries = limits.levelMax + 1;
    // clang-format off
    const TreeRow lutValue[] = {
        intArrayNode("Lookup Table", "LUT Values", fg::FG_LUT_VALUE, lutEntries, 0, limits.levelMax, 1, 7, 1, ""),
    };
    // clang-format on
    return join(coaXPressRoiTree(limits), triggerOverflowSelectorTree,
                shadingNoiseFilterTree(limits.levelMax, limits.normalisationIncrement), lutPropertiesTree,
                lutValue, lutFilesProcessingTreeWithGainMax(lutEntries), outputToMiscellaneousTree(limits));
}

// The cache start values: the state before the defaults run. The pixel format starts at the applet's
// default, the normalisation value at the largest gray level.
constexpr int kCacheRowCount = 92;
constexpr std::array<CacheRow, kCacheRowCount> cacheStartValues(std::int32_t pixelFormat,
                                                                std::int32_t levelMax) {
    using F = CacheForm;
    const CacheRow pixelFormatRow[] = {{fg::FG_PIXELFORMAT, F::Int32, 1, static_cast<double>(pixelFormat)}};
    const CacheRow formatAlignment[] = {
        {fg::FG_FORMAT, F::Int32, 1, 3},
        {fg::FG_BITALIGNMENT, F::Int32, 1, 1},
    };
    return join(pixelFormatRow, rows::acquisitionCache, formatAlignment,
                rows::cameraSimulatorImageSelectCache, rows::noiseFilterLutCache(levelMax + 1),
                rows::lutFilesProcessingCache, rows::shadingCache(static_cast<double>(levelMax)),
                rows::eightOutputTriggerCache);
}

// The trigger's defaults, the last 46 calls of every applet of the set: mode, state, rate, input and
// queue, the four generators, the camera's outputs, the eight trigger outputs and their statistics.
inline constexpr auto eightOutputTriggerDefaults =
    join(rows::triggerDefaults, rows::generator23Defaults, rows::cameraOutputDefaults, rows::output23Defaults,
         rows::output47Defaults, rows::outputStatsDefaults);

// The defaults routine's 67 calls: the pixel format, the acquisition, FG_GRAY, the simulator, the image
// path, then the trigger with its four generators and eight outputs.
constexpr int kDefaultRowCount = 67;
constexpr std::array<DefaultRow, kDefaultRowCount> defaultRows(std::int32_t pixelFormat) {
    const DefaultRow pixelFormatRow[] = {intDefault(fg::FG_PIXELFORMAT, pixelFormat)};
    const DefaultRow format[] = {intDefault(fg::FG_FORMAT, 3)};  // FG_GRAY
    return join(pixelFormatRow, rows::acquisitionDefaults, format, rows::simulatorDefaults,
                rows::shadingImagePathDefaults, eightOutputTriggerDefaults);
}

// The defaults with Mono8 (257) first, the rest as above: the set's applets that start at 8 bits.
extern const std::array<DefaultRow, kDefaultRowCount> mono8DefaultRows;

}  // namespace tarv::kit::single_camera_area
