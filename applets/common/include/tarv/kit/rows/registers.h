// Register-list rows that several applets share, in the order the applets list them; an applet joins them
// with its own rows (kit::join, row_groups.h) and so keeps its slot order.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

#include "tarv/kit/row_groups.h"
#include "tarv/kit/tables.h"

namespace tarv::kit::rows {

// The rows of one port of a group that lists several ports' rows, in the group's order: a one-camera applet
// takes its camera's rows of a two-camera group. N is their number; another number does not compile.
template <std::size_t N, class Group>
constexpr std::array<RegisterRow, N> portRows(const Group& group, int port) {
    // The array starts value-initialized because a constexpr function must not leave it
    // uninitialized. It has exactly N slots, and the check after the loop passes only once all N
    // have been overwritten, so no default row ever reaches the caller. N of 0 is allowed: it
    // gives an empty array, and it succeeds only for a port that has no rows in the group.
    std::array<RegisterRow, N> out{};
    // at is both the number of matching rows seen so far and the index of the next free slot in
    // out. After the loop it holds how many rows the group has for the port, which the final check
    // compares with N.
    std::size_t at = 0;
    // The range-for walks the group in its own order, so it accepts a built-in array such as the
    // inline constexpr tables below, or any type with begin and end. The copied rows keep their
    // relative order. For example, portRows<9>(twoCameraSimulatorPatternRegisters, 0) gives
    // Process0's rows in this order: SelectSource, EnableX, Y_Divisor, Offset, Frame_Divisor,
    // ControlPixelClock, RepeatPat, FreeRun and TriggerValve Mode. The interleaved Process1 rows
    // drop out between them.
    for (const RegisterRow& row : group) {
        // A row is taken only when its port field equals the argument exactly; this comparison
        // handles no wildcard or range. Rows of the other camera, and rows carrying any other port
        // value, are skipped without counting toward N.
        if (row.port != port) continue;
        // The count is checked before the write, so a match beyond the N-th never writes past the
        // end of out. During constant evaluation, reaching a throw makes the call not a constant
        // expression, so a constexpr initializer with too small an N fails to compile. When the
        // call runs at run time, it throws std::logic_error instead. For example,
        // portRows<1>(twoCameraImageSelectorRegisters, 0) takes the Process0 period row and then
        // stops here at the Process0 phase row.
        if (at == N) throw std::logic_error("portRows: the group holds more rows of the port");
        // The post-increment stores the row in slot at and then advances at. The row is copied, so
        // out does not refer back into group.
        out[at++] = row;
    }
    // This catches an N that is larger than the port's row count.
    // portRows<3>(twoCameraImageSelectorRegisters, 0) finds only the Process0 period and phase
    // rows, ends with at equal to 2, and so fails to compile in a constant context. A port number
    // that appears in no row leaves at at 0, so only N of 0 passes for it.
    if (at != N) throw std::logic_error("portRows: the group holds fewer rows of the port");
    // When the loop and both checks pass, every slot holds a matching row in group order. The
    // std::array is returned by value, so it can be passed to join like any other group of rows.
    return out;
}

// clang-format off
// The applet properties and the board status: read-only registers of the whole board, under Process0.
inline constexpr RegisterRow appletBoardStatusRegisters[] = {
    {"Device1_Process0_AppletProperties_AppletUid", RegisterRole::AppletUid, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_AppletProperties_BuildTime", RegisterRole::AppletBuildTime, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_FpgaTemperature", RegisterRole::FpgaTemperature, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_FpgaVccInt", RegisterRole::FpgaVccInt, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_FpgaVccAux", RegisterRole::FpgaVccAux, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_BoardPower", RegisterRole::BoardPower, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_CxpChipTemperature", RegisterRole::CxpChipTemperature, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_RamChipTemperature", RegisterRole::RamChipTemperature, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_CxpPowerRegulatorTemperature", RegisterRole::CxpPowerRegulatorTemperature, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_PowerRegulatorTemperature", RegisterRole::PowerRegulatorTemperature, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_FpgaDNA", RegisterRole::FpgaDna, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_ChannelCurrent", RegisterRole::ChannelCurrent, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_BoardStatus_ChannelVoltage", RegisterRole::ChannelVoltage, kAllPorts, 0, RegisterUse::Read},
};

// Process0's camera simulator: image size, gaps and pixel frequency.
inline constexpr RegisterRow process0SimulatorSizeRegisters[] = {
    {"Device1_Process0_CameraSimulator_Size_ImageWidth", RegisterRole::SimImageWidth, 0, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_LineGap_Number", RegisterRole::SimLineGap, 0, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_Size_ImageHeight", RegisterRole::SimImageHeight, 0, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_FrameGap_Number", RegisterRole::SimFrameGap, 0, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_PixelFrequency_ActivePixel_Number", RegisterRole::SimActivePixels, 0, 0, RegisterUse::WrittenAndRead},
    {"Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", RegisterRole::SimSequenceLength, 0, 0, RegisterUse::WrittenAndRead},
};

// Process1's camera simulator: image size, gaps and pixel frequency.
inline constexpr RegisterRow process1SimulatorSizeRegisters[] = {
    {"Device1_Process1_CameraSimulator_Size_ImageWidth", RegisterRole::SimImageWidth, 1, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_LineGap_Number", RegisterRole::SimLineGap, 1, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_Size_ImageHeight", RegisterRole::SimImageHeight, 1, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_FrameGap_Number", RegisterRole::SimFrameGap, 1, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_PixelFrequency_ActivePixel_Number", RegisterRole::SimActivePixels, 1, 0, RegisterUse::WrittenAndRead},
    {"Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", RegisterRole::SimSequenceLength, 1, 0, RegisterUse::WrittenAndRead},
};

// The camera simulators' source, test pattern, pixel clock and trigger valve of Process0 and Process1, port by
// port in each pair.
inline constexpr RegisterRow twoCameraSimulatorPatternRegisters[] = {
    {"Device1_Process0_CameraSimulator_Enable_SelectSource", RegisterRole::SimEnable, 0, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_Enable_SelectSource", RegisterRole::SimEnable, 1, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_EnableX_Enable_Value", RegisterRole::SimPatternEnableX, 0, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_Y_Divisor", RegisterRole::SimPatternYDivisor, 0, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_EnableX_Enable_Value", RegisterRole::SimPatternEnableX, 1, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_Y_Divisor", RegisterRole::SimPatternYDivisor, 1, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_Offset_Value", RegisterRole::SimPatternOffset, 0, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_Offset_Value", RegisterRole::SimPatternOffset, 1, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_Frame_Divisor", RegisterRole::SimRollDivisor, 0, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_Frame_Divisor", RegisterRole::SimRollDivisor, 1, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_ControlPixelClock_Mode", RegisterRole::SimPixelClockMode, 0, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_ControlPixelClock_Mode", RegisterRole::SimPixelClockMode, 1, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_PixelFrequency_RepeatPat_Divisor", RegisterRole::SimRepeatPatternDivisor, 0, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_PixelFrequency_RepeatPat_Divisor", RegisterRole::SimRepeatPatternDivisor, 1, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_TriggerValve_FreeRun_Select", RegisterRole::SimFreeRunSelect, 0, 0, RegisterUse::Written},
    {"Device1_Process0_CameraSimulator_TriggerValve_TriggerValve_Mode", RegisterRole::SimTriggerValveMode, 0, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_TriggerValve_FreeRun_Select", RegisterRole::SimFreeRunSelect, 1, 0, RegisterUse::Written},
    {"Device1_Process1_CameraSimulator_TriggerValve_TriggerValve_Mode", RegisterRole::SimTriggerValveMode, 1, 0, RegisterUse::Written},
};

// Camera 0's section of the trigger block (Process2) of a two-camera applet.
inline constexpr RegisterRow twoCameraTriggerCam0Registers[] = {
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Select_Select", RegisterRole::CameraGpoSource, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select1_Select_Select", RegisterRole::CameraGpoSource, 0, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select2_Select_Select", RegisterRole::CameraGpoSource, 0, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select3_Select_Select", RegisterRole::CameraGpoSource, 0, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select4_Select_Select", RegisterRole::CameraGpoSource, 0, 4, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select5_Select_Select", RegisterRole::CameraGpoSource, 0, 5, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select6_Select_Select", RegisterRole::CameraGpoSource, 0, 6, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select7_Select_Select", RegisterRole::CameraGpoSource, 0, 7, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_SelectTrigger_Select_Select", RegisterRole::CameraTriggerOutSource, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select0_Select_Select", RegisterRole::TriggerOutSource, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select1_Select_Select", RegisterRole::TriggerOutSource, 0, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select2_Select_Select", RegisterRole::TriggerOutSource, 0, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Select_Select", RegisterRole::TriggerOutSource, 0, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select", RegisterRole::TriggerSelectExternal, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_Enable_Select", RegisterRole::PulseFormGenEnable, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", RegisterRole::MissingFrameResetMode, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", RegisterRole::PulseFormGenClearDownscale, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", RegisterRole::PulseFormGenClearDownscale, 0, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", RegisterRole::PulseFormGenClearDownscale, 0, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", RegisterRole::PulseFormGenClearDownscale, 0, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearQueuePulse_Mode", RegisterRole::ClearQueuePulse, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_EnableQueue_Select", RegisterRole::EnableQueue, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode", RegisterRole::InputDownscaleClear, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_ClearDownscale_Mode", RegisterRole::SequencerClearDownscale, 0, 0, RegisterUse::Written},
};

// Camera 1's section of the trigger block (Process2) of a two-camera applet, with its slave-mode register, then
// both cameras' trigger-packet modes.
inline constexpr RegisterRow twoCameraTriggerCam1Registers[] = {
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select0_Select_Select", RegisterRole::CameraGpoSource, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select1_Select_Select", RegisterRole::CameraGpoSource, 1, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select2_Select_Select", RegisterRole::CameraGpoSource, 1, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select3_Select_Select", RegisterRole::CameraGpoSource, 1, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select4_Select_Select", RegisterRole::CameraGpoSource, 1, 4, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select5_Select_Select", RegisterRole::CameraGpoSource, 1, 5, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select6_Select_Select", RegisterRole::CameraGpoSource, 1, 6, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select7_Select_Select", RegisterRole::CameraGpoSource, 1, 7, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_SelectTrigger_Select_Select", RegisterRole::CameraTriggerOutSource, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Select_Select", RegisterRole::TriggerOutSource, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select1_Select_Select", RegisterRole::TriggerOutSource, 1, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select2_Select_Select", RegisterRole::TriggerOutSource, 1, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select3_Select_Select", RegisterRole::TriggerOutSource, 1, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", RegisterRole::TriggerSlaveMode, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SelectExternal_Select", RegisterRole::TriggerSelectExternal, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_Enable_Select", RegisterRole::PulseFormGenEnable, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_Monitoring_CheckForMissingFrame_Cam1_ResetMissing_Mode", RegisterRole::MissingFrameResetMode, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", RegisterRole::PulseFormGenClearDownscale, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", RegisterRole::PulseFormGenClearDownscale, 1, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", RegisterRole::PulseFormGenClearDownscale, 1, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", RegisterRole::PulseFormGenClearDownscale, 1, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode", RegisterRole::ClearQueuePulse, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_EnableQueue_Select", RegisterRole::EnableQueue, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Clear_Mode", RegisterRole::InputDownscaleClear, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_ClearDownscale_Mode", RegisterRole::SequencerClearDownscale, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Camera_Camera_TxTriggerPacketMode", RegisterRole::TxTriggerPacketMode, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Camera_Camera_TxTriggerPacketMode", RegisterRole::TxTriggerPacketMode, 1, 0, RegisterUse::Written},
};

// The trigger block (Process2) of a two-camera applet past its per-camera sections: generators, trigger input,
// input statistics, sequencer, queue, pulse-form generators, output polarities, output statistics and the
// missing-frame monitor, camera 0 then camera 1 in each pair.
inline constexpr RegisterRow twoCameraTriggerRegisters[] = {
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number", RegisterRole::GeneratorMinimumPeriod, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MinimumPeriod_Number", RegisterRole::GeneratorMinimumPeriod, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status", RegisterRole::QueueStatus, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam0_Mode", RegisterRole::ClearOverride, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_Monitoring_ClearOverrideCam1_Mode", RegisterRole::ClearOverride, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", RegisterRole::TriggerInputDebounce, kAllPorts, 0, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerInput_InputStatus_Status", RegisterRole::TriggerInputStatus, kAllPorts, 0, RegisterUse::Read},
    {"Device1_Process0_Camera_StatusTriggerICam_Status", RegisterRole::CameraTriggerInputStatus, 0, 0, RegisterUse::Read},
    {"Device1_Process1_Camera_StatusTriggerICam_Status", RegisterRole::CameraTriggerInputStatus, 1, 0, RegisterUse::Read},
    {"Device1_Process0_Camera_StatusGPICam_Status", RegisterRole::CameraGpiStatus, 0, 0, RegisterUse::Read},
    {"Device1_Process1_Camera_StatusGPICam_Status", RegisterRole::CameraGpiStatus, 1, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Select_Select", RegisterRole::TriggerInputSource, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Select_Select", RegisterRole::TriggerInputSource, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_Polarity_Invert", RegisterRole::TriggerInputInvert, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_Polarity_Invert", RegisterRole::TriggerInputInvert, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_Downscale", RegisterRole::TriggerInputDownscale, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_Downscale", RegisterRole::TriggerInputDownscale, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_Downscale_Downscale_SelectedPulse", RegisterRole::TriggerInputDownscalePhase, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Downscale_Downscale_SelectedPulse", RegisterRole::TriggerInputDownscalePhase, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_InputSelect_BypassSelect_Select", RegisterRole::TriggerInputBypassSource, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_InputSelect_BypassSelect_Select", RegisterRole::TriggerInputBypassSource, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerMode_SoftwareTrigger_Mode", RegisterRole::SoftwareTrigger, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerMode_SoftwareTrigger_Mode", RegisterRole::SoftwareTrigger, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Generator_MaximumReached_Status", RegisterRole::GeneratorMaximumReached, 0, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_QueueValue_Status", RegisterRole::QueueValue, 0, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Generator_MaximumReached_Status", RegisterRole::GeneratorMaximumReached, 1, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_QueueValue_Status", RegisterRole::QueueValue, 1, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPulses_Status", RegisterRole::InputStatsPulseCount, 0, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPulses_Status", RegisterRole::InputStatsPulseCount, 1, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearPulses_Mode", RegisterRole::InputStatsClearPulses, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearPulses_Mode", RegisterRole::InputStatsClearPulses, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadPeriod_Status", RegisterRole::InputStatsPeriod, 0, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadPeriod_Status", RegisterRole::InputStatsPeriod, 1, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMax_Status", RegisterRole::InputStatsReadMax, 0, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status", RegisterRole::InputStatsReadMax, 1, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ReadMin_Status", RegisterRole::InputStatsReadMin, 0, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMin_Status", RegisterRole::InputStatsReadMin, 1, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam0_InputStatistics_ClearMinMax_Value", RegisterRole::InputStatsClearMinMax, 0, 0, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ClearMinMax_Value", RegisterRole::InputStatsClearMinMax, 1, 0, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_Downscale", RegisterRole::SequencerDownscale, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Sequence_SelectedPulse", RegisterRole::SequencerSelectedPulse, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_Downscale", RegisterRole::SequencerDownscale, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Sequence_SelectedPulse", RegisterRole::SequencerSelectedPulse, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueFullValue_Number", RegisterRole::QueueFullValue, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_Generators_Queue_QueueEnabled_Select", RegisterRole::QueueEnabled, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueFullValue_Number", RegisterRole::QueueFullValue, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_Generators_Queue_QueueEnabled_Select", RegisterRole::QueueEnabled, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", RegisterRole::PulseFormGenDownscale, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale", RegisterRole::PulseFormGenDownscale, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", RegisterRole::PulseFormGenDownscalePhase, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", RegisterRole::PulseFormGenDownscalePhase, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", RegisterRole::PulseFormGenDelay, 0, 0, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", RegisterRole::PulseFormGenDelay, 1, 0, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", RegisterRole::PulseFormGenWidth, 0, 0, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator0_Width_Width", RegisterRole::PulseFormGenWidth, 1, 0, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", RegisterRole::PulseFormGenDownscale, 0, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale", RegisterRole::PulseFormGenDownscale, 1, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", RegisterRole::PulseFormGenDownscalePhase, 0, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", RegisterRole::PulseFormGenDownscalePhase, 1, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", RegisterRole::PulseFormGenDelay, 0, 1, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", RegisterRole::PulseFormGenDelay, 1, 1, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width", RegisterRole::PulseFormGenWidth, 0, 1, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator1_Width_Width", RegisterRole::PulseFormGenWidth, 1, 1, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", RegisterRole::PulseFormGenDownscale, 0, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale", RegisterRole::PulseFormGenDownscale, 1, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", RegisterRole::PulseFormGenDownscalePhase, 0, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", RegisterRole::PulseFormGenDownscalePhase, 1, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", RegisterRole::PulseFormGenDelay, 0, 2, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", RegisterRole::PulseFormGenDelay, 1, 2, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator2_Width_Width", RegisterRole::PulseFormGenWidth, 0, 2, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator2_Width_Width", RegisterRole::PulseFormGenWidth, 1, 2, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", RegisterRole::PulseFormGenDownscale, 0, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale", RegisterRole::PulseFormGenDownscale, 1, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", RegisterRole::PulseFormGenDownscalePhase, 0, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", RegisterRole::PulseFormGenDownscalePhase, 1, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", RegisterRole::PulseFormGenDelay, 0, 3, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", RegisterRole::PulseFormGenDelay, 1, 3, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Width_Width", RegisterRole::PulseFormGenWidth, 0, 3, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam1_PulseFormGenerators_PulseFormGenerator3_Width_Width", RegisterRole::PulseFormGenWidth, 1, 3, RegisterUse::WrittenAndRead},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_SelectTrigger_Polarity_Invert", RegisterRole::CameraTriggerOutInvert, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_SelectTrigger_Polarity_Invert", RegisterRole::CameraTriggerOutInvert, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select0_Polarity_Invert", RegisterRole::CameraGpoInvert, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select0_Polarity_Invert", RegisterRole::CameraGpoInvert, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select1_Polarity_Invert", RegisterRole::CameraGpoInvert, 0, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select1_Polarity_Invert", RegisterRole::CameraGpoInvert, 1, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select2_Polarity_Invert", RegisterRole::CameraGpoInvert, 0, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select2_Polarity_Invert", RegisterRole::CameraGpoInvert, 1, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select3_Polarity_Invert", RegisterRole::CameraGpoInvert, 0, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select3_Polarity_Invert", RegisterRole::CameraGpoInvert, 1, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select4_Polarity_Invert", RegisterRole::CameraGpoInvert, 0, 4, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select4_Polarity_Invert", RegisterRole::CameraGpoInvert, 1, 4, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select5_Polarity_Invert", RegisterRole::CameraGpoInvert, 0, 5, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select5_Polarity_Invert", RegisterRole::CameraGpoInvert, 1, 5, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select6_Polarity_Invert", RegisterRole::CameraGpoInvert, 0, 6, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select6_Polarity_Invert", RegisterRole::CameraGpoInvert, 1, 6, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_CameraControl_Select7_Polarity_Invert", RegisterRole::CameraGpoInvert, 0, 7, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_CameraControl_Select7_Polarity_Invert", RegisterRole::CameraGpoInvert, 1, 7, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select0_Polarity_Invert", RegisterRole::TriggerOutInvert, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Polarity_Invert", RegisterRole::TriggerOutInvert, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select1_Polarity_Invert", RegisterRole::TriggerOutInvert, 0, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select1_Polarity_Invert", RegisterRole::TriggerOutInvert, 1, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select2_Polarity_Invert", RegisterRole::TriggerOutInvert, 0, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select2_Polarity_Invert", RegisterRole::TriggerOutInvert, 1, 2, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_TriggerOutput_Select3_Polarity_Invert", RegisterRole::TriggerOutInvert, 0, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select3_Polarity_Invert", RegisterRole::TriggerOutInvert, 1, 3, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_Select_Select", RegisterRole::OutputStatsSource, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_Select_Select", RegisterRole::OutputStatsSource, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ReadPulses_Status", RegisterRole::OutputStatsPulseCount, 0, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ReadPulses_Status", RegisterRole::OutputStatsPulseCount, 1, 0, RegisterUse::Read},
    {"Device1_Process2_Trigger_TriggerCam0_OutputStatistics_ClearPulses_Mode", RegisterRole::OutputStatsClearPulses, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_TriggerCam1_OutputStatistics_ClearPulses_Mode", RegisterRole::OutputStatsClearPulses, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam0_Mode", RegisterRole::ClearMissingFrame, 0, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_Monitoring_ClearMissingFrame_Cam1_Mode", RegisterRole::ClearMissingFrame, 1, 0, RegisterUse::Written},
};
// clang-format on

// The slot order of the two-camera area-scan applets: per camera the simulator group, the camera's own
// lookup-table rows and its trigger section; then board status, the buffers, the simulators' pattern
// registers, the image processing and the rest of the trigger block. The applet gives its own rows.
template <class Port0, class Port1, class Buffers, class Processing>
constexpr auto twoCameraAreaRegisters(const Port0& port0, const Port1& port1, const Buffers& buffers,
                                      const Processing& processing) {
    // The arguments are written in slot order, and join combines them into the result type that
    // auto deduces, so moving an argument moves that group's slots. Camera 0's part is 6 simulator
    // rows, the applet's port0 rows, and 24 trigger rows. Camera 1's part is 6 simulator rows, the
    // port1 rows, and 27 trigger rows. Those 27 include the slave-mode row and both cameras'
    // TxTriggerPacketMode rows, so the port 0 packet-mode row lands after port1's group, not in
    // camera 0's part. Next come the 13 board-status rows, then the buffers, then the 18 simulator
    // pattern rows, then the processing rows, and last the remaining trigger block. The
    // board-status rows and some trigger-block rows carry kAllPorts, so they appear once for the
    // board rather than once per camera.
    return join(process0SimulatorSizeRegisters, port0, twoCameraTriggerCam0Registers,
                process1SimulatorSizeRegisters, port1, twoCameraTriggerCam1Registers,
                appletBoardStatusRegisters, buffers, twoCameraSimulatorPatternRegisters, processing,
                twoCameraTriggerRegisters);
}

}  // namespace tarv::kit::rows
