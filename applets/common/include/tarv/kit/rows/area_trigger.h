// The rows of the area trigger (input, sequencer, queue, pulse-form generators, camera and digital outputs,
// statistics), kept once for every table kind, in groups of generators 0 and 1, generators 2 and 3, the
// camera outputs with outputs 0 and 1, outputs 2 and 3, outputs 4 to 7 and the statistics. An applet joins
// them with its own rows (kit::join, row_groups.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "tarv/kit/rows/row_file.h"

namespace tarv::kit::rows {

// The same key macro as in acquisition_status.h: TARV_KIT_KEY(FG_AREATRIGGERMODE) expands to
// "FG_AREATRIGGERMODE", fg::FG_AREATRIGGERMODE, filling the key and id parameters of configKey,
// cachedInt or liveDouble in one go. This keeps each file key equal to the id's spelling. It is
// defined here again and undefined at the end of the file, so this header builds whether or not
// the other one was included first.
#define TARV_KIT_KEY(id) #id, fg::id

// clang-format off
// Trigger mode, state and rate, the input chain and the software trigger.
inline constexpr ParameterRow triggerInputParameters[] = {
    {"FG_AREATRIGGERMODE", fg::FG_AREATRIGGERMODE, "Trigger mode for the area trigger signal generation."},
    {"FG_TRIGGERSTATE", fg::FG_TRIGGERSTATE, "State of the trigger system."},
    {"FG_TRIGGER_FRAMESPERSECOND", fg::FG_TRIGGER_FRAMESPERSECOND, "Base frequency (=frame rate) of the trigger output."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, "The trigger input signal frequency exceeds the allowed output frequency."},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, "Clear the exceeded period limits register."},
    {"FG_TRIGGERIN_DEBOUNCE", fg::FG_TRIGGERIN_DEBOUNCE, "Set the debounce time for trigger input signals."},
    {"FG_DIGIO_INPUT", fg::FG_DIGIO_INPUT, "Current input signal levels of all inputs (Bitmask)."},
    {"FG_TRIGGERCAMERA_INPUT_MONITOR", fg::FG_TRIGGERCAMERA_INPUT_MONITOR, "Current input signal levels of the trigger sent by the camera."},
    {"FG_TRIGGERCAMERA_GPI_MONITOR", fg::FG_TRIGGERCAMERA_GPI_MONITOR, "Current input signal levels of the camera's general purpose inputs (Bitmask)."},
    {"FG_TRIGGERIN_SRC", fg::FG_TRIGGERIN_SRC, "Select the trigger input source for external trigger mode."},
    {"FG_TRIGGERIN_POLARITY", fg::FG_TRIGGERIN_POLARITY, "Polarity of the trigger input signal."},
    {"FG_TRIGGERIN_DOWNSCALE", fg::FG_TRIGGERIN_DOWNSCALE, "Downscale of the trigger input signals."},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", fg::FG_TRIGGERIN_DOWNSCALE_PHASE, "Select the pulse index for each downscale series."},
    {"FG_TRIGGERIN_BYPASS_SRC", fg::FG_TRIGGERIN_BYPASS_SRC, "Select the trigger input source for external trigger mode."},
    {"FG_SENDSOFTWARETRIGGER", fg::FG_SENDSOFTWARETRIGGER, "Add pulses to trigger queue."},
    {"FG_SOFTWARETRIGGER_IS_BUSY", fg::FG_SOFTWARETRIGGER_IS_BUSY, "Check if the trigger system is still processing software trigger pulses."},
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", fg::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, "Number of pulses in queue which have to be processed."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT", fg::FG_TRIGGERIN_STATS_PULSECOUNT, "Pulse count of input."},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", fg::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, "Clear the input signal pulse counter."},
    {"FG_TRIGGERIN_STATS_FREQUENCY", fg::FG_TRIGGERIN_STATS_FREQUENCY, "Current Frequency of the input pulses."},
};

// The minimum and maximum input frequency.
inline constexpr ParameterRow triggerInputMinMaxParameters[] = {
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", fg::FG_TRIGGERIN_STATS_MINFREQUENCY, "The detected minimum input frequency."},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", fg::FG_TRIGGERIN_STATS_MAXFREQUENCY, "The detected maximum input frequency."},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", fg::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, "Clear minimum and maximum frequency measurement."},
};

// The sequencer, the queue and pulse-form generators 0 and 1.
inline constexpr ParameterRow sequencerGenerators01Parameters[] = {
    {"FG_TRIGGER_MULTIPLY_PULSES", fg::FG_TRIGGER_MULTIPLY_PULSES, "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC."},
    {"FG_TRIGGERQUEUE_MODE", fg::FG_TRIGGERQUEUE_MODE, "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."},
    {"FG_TRIGGERQUEUE_FILLLEVEL", fg::FG_TRIGGERQUEUE_FILLLEVEL, "Filllevel of trigger queue."},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", fg::FG_TRIGGER_PULSEFORMGEN0_DELAY, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", fg::FG_TRIGGER_PULSEFORMGEN0_WIDTH, "Signal Output Width."},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", fg::FG_TRIGGER_PULSEFORMGEN1_DELAY, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", fg::FG_TRIGGER_PULSEFORMGEN1_WIDTH, "Signal Output Width."},
};

// Pulse-form generators 2 and 3.
inline constexpr ParameterRow pulseFormGenerators23Parameters[] = {
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN2_DELAY", fg::FG_TRIGGER_PULSEFORMGEN2_DELAY, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", fg::FG_TRIGGER_PULSEFORMGEN2_WIDTH, "Signal Output Width."},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, "Downscale factor of the pulse form generator input."},
    {"FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, "Select the pulse index for each downscale series."},
    {"FG_TRIGGER_PULSEFORMGEN3_DELAY", fg::FG_TRIGGER_PULSEFORMGEN3_DELAY, "Delay between the input and the output."},
    {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", fg::FG_TRIGGER_PULSEFORMGEN3_WIDTH, "Signal Output Width."},
};

// The camera outputs and digital outputs 0 and 1.
inline constexpr ParameterRow outputs01Parameters[] = {
    {"FG_TRIGGERCAMERA_OUT_SELECT", fg::FG_TRIGGERCAMERA_OUT_SELECT, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO0", fg::FG_TRIGGERCAMERA_GPO0, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO1", fg::FG_TRIGGERCAMERA_GPO1, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO2", fg::FG_TRIGGERCAMERA_GPO2, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO3", fg::FG_TRIGGERCAMERA_GPO3, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO4", fg::FG_TRIGGERCAMERA_GPO4, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO5", fg::FG_TRIGGERCAMERA_GPO5, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO6", fg::FG_TRIGGERCAMERA_GPO6, "Select the output source."},
    {"FG_TRIGGERCAMERA_GPO7", fg::FG_TRIGGERCAMERA_GPO7, "Select the output source."},
    {"FG_TRIGGEROUT_SELECT0", fg::FG_TRIGGEROUT_SELECT0, "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT1", fg::FG_TRIGGEROUT_SELECT1, "Select the output source. Note the differing pin allocation for each camera."},
};

// Digital outputs 2 and 3.
inline constexpr ParameterRow outputs23Parameters[] = {
    {"FG_TRIGGEROUT_SELECT2", fg::FG_TRIGGEROUT_SELECT2, "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT3", fg::FG_TRIGGEROUT_SELECT3, "Select the output source. Note the differing pin allocation for each camera."},
};

// Digital outputs 4 to 7, of triggers with eight.
inline constexpr ParameterRow outputs47Parameters[] = {
    {"FG_TRIGGEROUT_SELECT4", fg::FG_TRIGGEROUT_SELECT4, "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT5", fg::FG_TRIGGEROUT_SELECT5, "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT6", fg::FG_TRIGGEROUT_SELECT6, "Select the output source. Note the differing pin allocation for each camera."},
    {"FG_TRIGGEROUT_SELECT7", fg::FG_TRIGGEROUT_SELECT7, "Select the output source. Note the differing pin allocation for each camera."},
};

// The output statistics and the missing-frame response.
inline constexpr ParameterRow outputStatisticsParameters[] = {
    {"FG_TRIGGEROUT_STATS_SOURCE", fg::FG_TRIGGEROUT_STATS_SOURCE, "Select the pulse form generator which has to be analyzed."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", fg::FG_TRIGGEROUT_STATS_PULSECOUNT, "Pulse count."},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", fg::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, "Clear pulse counter."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", fg::FG_MISSING_CAMERA_FRAME_RESPONSE, "Frame grabber received no frame for trigger pulse."},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", fg::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, "Clear Missing Camera Frame Response Register."},
};

// The trigger of an applet with four pulse-form generators and four outputs.
inline constexpr auto fourGeneratorTriggerParameters = join(triggerInputParameters, triggerInputMinMaxParameters, sequencerGenerators01Parameters, pulseFormGenerators23Parameters, outputs01Parameters, outputs23Parameters, outputStatisticsParameters);

// The trigger of an applet with four pulse-form generators and eight outputs.
inline constexpr auto eightOutputTriggerParameters = join(triggerInputParameters, triggerInputMinMaxParameters, sequencerGenerators01Parameters, pulseFormGenerators23Parameters, outputs01Parameters, outputs23Parameters, outputs47Parameters, outputStatisticsParameters);

// Trigger mode, state and rate, the input chain and the software trigger.
inline constexpr DispatchRow triggerInputDispatch[] = {
    {fg::FG_AREATRIGGERMODE, V::Int32, R::Handler, R::Handler, O::AreaTriggerMode, 0},
    {fg::FG_TRIGGERSTATE, V::Int32, R::Handler, R::Handler, O::TriggerState, 0},
    {fg::FG_TRIGGER_FRAMESPERSECOND, V::Double, R::Handler, R::Handler, O::TriggerRate, 0},
    {fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, V::None, R::ReadOnly, R::Handler, O::ExceededPeriodLimits, 0},
    {fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, V::Int32, R::Handler, R::Handler, O::ClearExceededPeriodLimits, 0},
    {fg::FG_TRIGGERIN_DEBOUNCE, V::Double, R::Handler, R::Handler, O::TriggerInDebounce, 0},
    {fg::FG_DIGIO_INPUT, V::None, R::ReadOnly, R::Handler, O::DigitalInputs, 0},
    {fg::FG_TRIGGERCAMERA_INPUT_MONITOR, V::None, R::ReadOnly, R::Handler, O::CameraTriggerInput, 0},
    {fg::FG_TRIGGERCAMERA_GPI_MONITOR, V::None, R::ReadOnly, R::Handler, O::CameraGpiInputs, 0},
    {fg::FG_TRIGGERIN_SRC, V::Int32, R::Handler, R::Handler, O::TriggerInSource, 0},
    {fg::FG_TRIGGERIN_POLARITY, V::Int32, R::Handler, R::Handler, O::TriggerInPolarity, 0},
    {fg::FG_TRIGGERIN_DOWNSCALE, V::Int32, R::Handler, R::Handler, O::TriggerInDownscale, 0},
    {fg::FG_TRIGGERIN_DOWNSCALE_PHASE, V::Int32, R::Handler, R::Handler, O::TriggerInDownscalePhase, 0},
    {fg::FG_TRIGGERIN_BYPASS_SRC, V::Int32, R::Handler, R::Handler, O::TriggerInBypassSource, 0},
    {fg::FG_SENDSOFTWARETRIGGER, V::Int32, R::Handler, R::Handler, O::SendSoftwareTrigger, 0},
    {fg::FG_SOFTWARETRIGGER_IS_BUSY, V::None, R::ReadOnly, R::Handler, O::SoftwareTriggerBusy, 0},
    {fg::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, V::None, R::ReadOnly, R::Handler, O::SoftwareTriggerQueueFillLevel, 0},
    {fg::FG_TRIGGERIN_STATS_PULSECOUNT, V::None, R::ReadOnly, R::Handler, O::TriggerInPulseCount, 0},
    {fg::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, V::Int32, R::Handler, R::Handler, O::ClearTriggerInPulseCount, 0},
    {fg::FG_TRIGGERIN_STATS_FREQUENCY, V::None, R::ReadOnly, R::Handler, O::TriggerInFrequency, 0},
};

// The minimum and maximum input frequency.
inline constexpr DispatchRow triggerInputMinMaxDispatch[] = {
    {fg::FG_TRIGGERIN_STATS_MINFREQUENCY, V::None, R::ReadOnly, R::Handler, O::TriggerInMinFrequency, 0},
    {fg::FG_TRIGGERIN_STATS_MAXFREQUENCY, V::None, R::ReadOnly, R::Handler, O::TriggerInMaxFrequency, 0},
    {fg::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, V::Int32, R::Handler, R::Handler, O::ClearTriggerInMinMaxFrequency, 0},
};

// The sequencer, the queue and pulse-form generators 0 and 1.
inline constexpr DispatchRow sequencerGenerators01Dispatch[] = {
    {fg::FG_TRIGGER_MULTIPLY_PULSES, V::Int32, R::Handler, R::Handler, O::TriggerMultiplyPulses, 0},
    {fg::FG_TRIGGERQUEUE_MODE, V::Int32, R::Handler, R::Handler, O::TriggerQueueMode, 0},
    {fg::FG_TRIGGERQUEUE_FILLLEVEL, V::None, R::ReadOnly, R::Handler, O::TriggerQueueFillLevel, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, V::Int32, R::Handler, R::Handler, O::PulseFormGenDownscale, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, V::Int32, R::Handler, R::Handler, O::PulseFormGenDownscalePhase, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN0_DELAY, V::Double, R::Handler, R::Handler, O::PulseFormGenDelay, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN0_WIDTH, V::Double, R::Handler, R::Handler, O::PulseFormGenWidth, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, V::Int32, R::Handler, R::Handler, O::PulseFormGenDownscale, 1},
    {fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, V::Int32, R::Handler, R::Handler, O::PulseFormGenDownscalePhase, 1},
    {fg::FG_TRIGGER_PULSEFORMGEN1_DELAY, V::Double, R::Handler, R::Handler, O::PulseFormGenDelay, 1},
    {fg::FG_TRIGGER_PULSEFORMGEN1_WIDTH, V::Double, R::Handler, R::Handler, O::PulseFormGenWidth, 1},
};

// Pulse-form generators 2 and 3.
inline constexpr DispatchRow pulseFormGenerators23Dispatch[] = {
    {fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, V::Int32, R::Handler, R::Handler, O::PulseFormGenDownscale, 2},
    {fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, V::Int32, R::Handler, R::Handler, O::PulseFormGenDownscalePhase, 2},
    {fg::FG_TRIGGER_PULSEFORMGEN2_DELAY, V::Double, R::Handler, R::Handler, O::PulseFormGenDelay, 2},
    {fg::FG_TRIGGER_PULSEFORMGEN2_WIDTH, V::Double, R::Handler, R::Handler, O::PulseFormGenWidth, 2},
    {fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, V::Int32, R::Handler, R::Handler, O::PulseFormGenDownscale, 3},
    {fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, V::Int32, R::Handler, R::Handler, O::PulseFormGenDownscalePhase, 3},
    {fg::FG_TRIGGER_PULSEFORMGEN3_DELAY, V::Double, R::Handler, R::Handler, O::PulseFormGenDelay, 3},
    {fg::FG_TRIGGER_PULSEFORMGEN3_WIDTH, V::Double, R::Handler, R::Handler, O::PulseFormGenWidth, 3},
};

// The camera outputs and digital outputs 0 and 1.
inline constexpr DispatchRow outputs01Dispatch[] = {
    {fg::FG_TRIGGERCAMERA_OUT_SELECT, V::Int32, R::Handler, R::Handler, O::CameraTriggerOutSource, 0},
    {fg::FG_TRIGGERCAMERA_GPO0, V::Int32, R::Handler, R::Handler, O::CameraGpoSource, 0},
    {fg::FG_TRIGGERCAMERA_GPO1, V::Int32, R::Handler, R::Handler, O::CameraGpoSource, 1},
    {fg::FG_TRIGGERCAMERA_GPO2, V::Int32, R::Handler, R::Handler, O::CameraGpoSource, 2},
    {fg::FG_TRIGGERCAMERA_GPO3, V::Int32, R::Handler, R::Handler, O::CameraGpoSource, 3},
    {fg::FG_TRIGGERCAMERA_GPO4, V::Int32, R::Handler, R::Handler, O::CameraGpoSource, 4},
    {fg::FG_TRIGGERCAMERA_GPO5, V::Int32, R::Handler, R::Handler, O::CameraGpoSource, 5},
    {fg::FG_TRIGGERCAMERA_GPO6, V::Int32, R::Handler, R::Handler, O::CameraGpoSource, 6},
    {fg::FG_TRIGGERCAMERA_GPO7, V::Int32, R::Handler, R::Handler, O::CameraGpoSource, 7},
    {fg::FG_TRIGGEROUT_SELECT0, V::Int32, R::Handler, R::Handler, O::TriggerOutSource, 0},
    {fg::FG_TRIGGEROUT_SELECT1, V::Int32, R::Handler, R::Handler, O::TriggerOutSource, 1},
};

// Digital outputs 2 and 3.
inline constexpr DispatchRow outputs23Dispatch[] = {
    {fg::FG_TRIGGEROUT_SELECT2, V::Int32, R::Handler, R::Handler, O::TriggerOutSource, 2},
    {fg::FG_TRIGGEROUT_SELECT3, V::Int32, R::Handler, R::Handler, O::TriggerOutSource, 3},
};

// Digital outputs 4 to 7.
inline constexpr DispatchRow outputs47Dispatch[] = {
    {fg::FG_TRIGGEROUT_SELECT4, V::Int32, R::Handler, R::Handler, O::TriggerOutSource, 4},
    {fg::FG_TRIGGEROUT_SELECT5, V::Int32, R::Handler, R::Handler, O::TriggerOutSource, 5},
    {fg::FG_TRIGGEROUT_SELECT6, V::Int32, R::Handler, R::Handler, O::TriggerOutSource, 6},
    {fg::FG_TRIGGEROUT_SELECT7, V::Int32, R::Handler, R::Handler, O::TriggerOutSource, 7},
};

// The output statistics and the missing-frame response.
inline constexpr DispatchRow outputStatisticsMissingFrameDispatch[] = {
    {fg::FG_TRIGGEROUT_STATS_SOURCE, V::Int32, R::Handler, R::Handler, O::TriggerOutStatsSource, 0},
    {fg::FG_TRIGGEROUT_STATS_PULSECOUNT, V::None, R::ReadOnly, R::Handler, O::TriggerOutPulseCount, 0},
    {fg::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, V::Int32, R::Handler, R::Handler, O::ClearTriggerOutPulseCount, 0},
    {fg::FG_MISSING_CAMERA_FRAME_RESPONSE, V::None, R::ReadOnly, R::Handler, O::MissingFrameResponse, 0},
    {fg::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, V::Int32, R::Handler, R::Handler, O::ClearMissingFrameResponse, 0},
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

// Trigger mode, state and rate, the input chain and the software trigger.
inline constexpr CacheRow triggerInputCache[] = {
    {fg::FG_AREATRIGGERMODE, F::Int32, 1, 1},
    {fg::FG_TRIGGERSTATE, F::Int32, 1, 2},
    {fg::FG_TRIGGER_FRAMESPERSECOND, F::Double, 1, 8.0},
    {fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, F::Int32, 1, 1},
    {fg::FG_TRIGGERIN_DEBOUNCE, F::Double, 1, 1.0},
    {fg::FG_TRIGGERIN_SRC, F::Int32, 1, 0},
    {fg::FG_TRIGGERIN_POLARITY, F::Int32, 1, 0},
    {fg::FG_TRIGGERIN_DOWNSCALE, F::Int32, 1, 1},
    {fg::FG_TRIGGERIN_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {fg::FG_TRIGGERIN_BYPASS_SRC, F::Int32, 1, 0},
    {fg::FG_SENDSOFTWARETRIGGER, F::Int32, 1, 1},
    {fg::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, F::Int32, 1, 1},
};

// The clear of the minimum and maximum input frequency.
inline constexpr CacheRow triggerInputMinMaxCache[] = {
    {fg::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, F::Int32, 1, 1},
};

// The sequencer and the queue.
inline constexpr CacheRow sequencerQueueCache[] = {
    {fg::FG_TRIGGER_MULTIPLY_PULSES, F::Int32, 1, 1},
    {fg::FG_TRIGGERQUEUE_MODE, F::Int32, 1, 0},
};

// Four pulse-form generators; generator 0 starts with a width of 4000 us, the others with 4 us.
inline constexpr CacheRow fourPulseFormGeneratorsCache[] = {
    {fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, F::Int32, 1, 1},
    {fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, F::Int32, 1, 1},
    {fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, F::Int32, 1, 1},
    {fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, F::Int32, 1, 1},
    {fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, F::Int32, 1, 0},
    {fg::FG_TRIGGER_PULSEFORMGEN0_DELAY, F::Double, 1, 0.0},
    {fg::FG_TRIGGER_PULSEFORMGEN1_DELAY, F::Double, 1, 0.0},
    {fg::FG_TRIGGER_PULSEFORMGEN2_DELAY, F::Double, 1, 0.0},
    {fg::FG_TRIGGER_PULSEFORMGEN3_DELAY, F::Double, 1, 0.0},
    {fg::FG_TRIGGER_PULSEFORMGEN0_WIDTH, F::Double, 1, 4000.0},
    {fg::FG_TRIGGER_PULSEFORMGEN1_WIDTH, F::Double, 1, 4.0},
    {fg::FG_TRIGGER_PULSEFORMGEN2_WIDTH, F::Double, 1, 4.0},
    {fg::FG_TRIGGER_PULSEFORMGEN3_WIDTH, F::Double, 1, 4.0},
};

// The camera outputs and digital outputs 0 and 1.
inline constexpr CacheRow outputs01Cache[] = {
    {fg::FG_TRIGGERCAMERA_OUT_SELECT, F::Int32, 1, 0},
    {fg::FG_TRIGGERCAMERA_GPO0, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO1, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO2, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO3, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO4, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO5, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO6, F::Int32, 1, 4},
    {fg::FG_TRIGGERCAMERA_GPO7, F::Int32, 1, 4},
    {fg::FG_TRIGGEROUT_SELECT0, F::Int32, 1, 6},
    {fg::FG_TRIGGEROUT_SELECT1, F::Int32, 1, 7},
};

// Digital outputs 2 and 3.
inline constexpr CacheRow outputs23Cache[] = {
    {fg::FG_TRIGGEROUT_SELECT2, F::Int32, 1, 5},
    {fg::FG_TRIGGEROUT_SELECT3, F::Int32, 1, 5},
};

// Digital outputs 4 to 7.
inline constexpr CacheRow outputs47Cache[] = {
    {fg::FG_TRIGGEROUT_SELECT4, F::Int32, 1, 5},
    {fg::FG_TRIGGEROUT_SELECT5, F::Int32, 1, 5},
    {fg::FG_TRIGGEROUT_SELECT6, F::Int32, 1, 5},
    {fg::FG_TRIGGEROUT_SELECT7, F::Int32, 1, 5},
};

// The output statistics and the missing-frame clear.
inline constexpr CacheRow outputStatisticsCache[] = {
    {fg::FG_TRIGGEROUT_STATS_SOURCE, F::Int32, 1, 0},
    {fg::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, F::Int32, 1, 1},
    {fg::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, F::Int32, 1, 1},
};

// The trigger of an applet with four pulse-form generators and four outputs.
inline constexpr auto fourGeneratorTriggerCache = join(triggerInputCache, triggerInputMinMaxCache, sequencerQueueCache, fourPulseFormGeneratorsCache, outputs01Cache, outputs23Cache, outputStatisticsCache);

// The trigger of an applet with four pulse-form generators and eight outputs.
inline constexpr auto eightOutputTriggerCache = join(triggerInputCache, triggerInputMinMaxCache, sequencerQueueCache, fourPulseFormGeneratorsCache, outputs01Cache, outputs23Cache, outputs47Cache, outputStatisticsCache);

// The area trigger, in the order of its rows (an applet with four pulse-form generators and four trigger
// outputs joins all five groups, one with two of each leaves out the second and the fourth).
// Mode, state, rate, input and queue, and pulse-form generators 0 and 1: the generator at 8 Hz, stopped
// synchronously; generator 0 gives 4 ms pulses, generator 1 4 us.
inline constexpr DefaultRow triggerDefaults[] = {
    intDefault(fg::FG_AREATRIGGERMODE, 1),  // ATM_GENERATOR
    intDefault(fg::FG_TRIGGERSTATE, 2),     // TS_SYNC_STOP
    doubleDefault(fg::FG_TRIGGER_FRAMESPERSECOND, 8.0),
    doubleDefault(fg::FG_TRIGGERIN_DEBOUNCE, 1.0),
    intDefault(fg::FG_TRIGGERIN_SRC, 0),
    intDefault(fg::FG_TRIGGERIN_POLARITY, 0),
    intDefault(fg::FG_TRIGGERIN_DOWNSCALE, 1),
    intDefault(fg::FG_TRIGGERIN_DOWNSCALE_PHASE, 0),
    intDefault(fg::FG_TRIGGERIN_BYPASS_SRC, 0),
    intDefault(fg::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, 1),  // FG_APPLY
    intDefault(fg::FG_TRIGGER_MULTIPLY_PULSES, 1),
    intDefault(fg::FG_TRIGGERQUEUE_MODE, 0),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4000.0),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4.0),
};

// Pulse-form generators 2 and 3: 4 us pulses.
inline constexpr DefaultRow generator23Defaults[] = {
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 4.0),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1),
    intDefault(fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0),
    doubleDefault(fg::FG_TRIGGER_PULSEFORMGEN3_WIDTH, 4.0),
};

// The camera gets generator 0, its GPOs ground; trigger outputs 0 and 1 the inverted generators 0 and 1.
inline constexpr DefaultRow cameraOutputDefaults[] = {
    intDefault(fg::FG_TRIGGERCAMERA_OUT_SELECT, 0),  // PULSEGEN0
    intDefault(fg::FG_TRIGGERCAMERA_GPO0, 4),        // GND
    intDefault(fg::FG_TRIGGERCAMERA_GPO1, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO2, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO3, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO4, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO5, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO6, 4),
    intDefault(fg::FG_TRIGGERCAMERA_GPO7, 4),
    intDefault(fg::FG_TRIGGEROUT_SELECT0, 6),  // NOT_PULSEGEN0
    intDefault(fg::FG_TRIGGEROUT_SELECT1, 7),  // NOT_PULSEGEN1
};

// Trigger outputs 2 and 3 at VCC.
inline constexpr DefaultRow output23Defaults[] = {
    intDefault(fg::FG_TRIGGEROUT_SELECT2, 5),  // VCC
    intDefault(fg::FG_TRIGGEROUT_SELECT3, 5),
};

// Trigger outputs 4 to 7 at VCC, of triggers with eight.
inline constexpr DefaultRow output47Defaults[] = {
    intDefault(fg::FG_TRIGGEROUT_SELECT4, 5),  // VCC
    intDefault(fg::FG_TRIGGEROUT_SELECT5, 5),
    intDefault(fg::FG_TRIGGEROUT_SELECT6, 5),
    intDefault(fg::FG_TRIGGEROUT_SELECT7, 5),
};

// The output statistics count the first output.
inline constexpr DefaultRow outputStatsDefaults[] = {
    intDefault(fg::FG_TRIGGEROUT_STATS_SOURCE, 0),
};

// The area trigger, in the order of its rows, grouped as its defaults are. Rates, the debounce and the
// generators' delays and widths are saved as the hardware holds them.
inline constexpr ConfigKeyRow triggerKeys[] = {
    // The trigger transitions run from the old mode and state: these two are not stored first.
    configKey(TARV_KIT_KEY(FG_AREATRIGGERMODE), ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::HandlerOnly),
    configKey(TARV_KIT_KEY(FG_TRIGGERSTATE), ConfigForm::Int32, ConfigSave::Cached, ConfigLoad::HandlerOnly),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_FRAMESPERSECOND)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGERIN_DEBOUNCE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERIN_SRC)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERIN_POLARITY)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERIN_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERIN_DOWNSCALE_PHASE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERIN_BYPASS_SRC)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_MULTIPLY_PULSES)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERQUEUE_MODE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN0_DELAY)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN0_WIDTH)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN1_DELAY)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN1_WIDTH)),
};

// Keys for pulse-form generators 2 and 3, row for row in the order of generator23Defaults, and
// only for triggers with four generators. As in triggerKeys, downscale and phase are cachedInt,
// saved from the cache. Delay and width are liveDouble: the file gets what the get handler
// returns, not the cached number. All eight are stored and applied through their handlers on load.
// An applet with two generators leaves this group out of its join. The keys then stay in file
// order: generator 0 and 1 keys from triggerKeys, then these.
inline constexpr ConfigKeyRow generator23Keys[] = {
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN2_DELAY)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN2_WIDTH)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN3_DELAY)),
    liveDouble(TARV_KIT_KEY(FG_TRIGGER_PULSEFORMGEN3_WIDTH)),
};

// Keys for the camera trigger-out source, camera GPO0 to GPO7 and trigger outputs 0 and 1,
// matching cameraOutputDefaults row for row. Each is cachedInt, so its value is saved from the
// cache. outputs01Cache holds the same ids in the same order with their starting values, for
// example 4 for every GPO and 6 and 7 for outputs 0 and 1. On load each value goes through its own
// handler, so the source registers of the port are written as the file is read.
inline constexpr ConfigKeyRow cameraOutputKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_OUT_SELECT)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO0)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO1)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO2)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO3)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO4)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO5)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO6)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGERCAMERA_GPO7)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT0)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT1)),
};

// Keys for trigger outputs 2 and 3, both cachedInt and saved from outputs23Cache (starting value 5
// each, as in output23Defaults). An applet with four trigger outputs joins this group right after
// cameraOutputKeys, so its file lists outputs 0 to 3 in order. An applet with two outputs leaves
// it out, and its files then have no keys for these ids.
inline constexpr ConfigKeyRow output23Keys[] = {
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT2)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT3)),
};

// Keys for trigger outputs 4 to 7, only for triggers with eight outputs, where
// eightOutputTriggerCache supplies their cached values. Saving reads that cache, so an applet that
// joins these keys also needs outputs47Cache. In file order they go after output23Keys, so the
// outputs appear as 0 to 7. Every value is applied through its handler on load, like the other
// output keys.
inline constexpr ConfigKeyRow output47Keys[] = {
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT4)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT5)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT6)),
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_SELECT7)),
};

// The output statistics source is the only statistics value kept in a configuration file. The
// pulse counts are read-only. The clear ids (pulse-count and missing-frame clears) have cache rows
// in outputStatisticsCache but no key in any list here, so loading a file never triggers a clear.
// The source's cached starting value and its default are both 0, the first generator.
inline constexpr ConfigKeyRow outputStatsKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_TRIGGEROUT_STATS_SOURCE)),
};

// The external trigger input (debounce, monitors, source, polarity, downscale, bypass) and the software
// trigger.
inline constexpr TreeRow triggerInputTree[] = {
    doubleNode("Trigger/Trigger Input/External", "Input Debounce", fg::FG_TRIGGERIN_DEBOUNCE, 0.048, 1.512, 0.024, 7, 1, "\xB5s"),
    intNode("Trigger/Trigger Input/External", "Digital Input", fg::FG_DIGIO_INPUT, 0, 255, 1, 1, 1, ""),
    intNode("Trigger/Trigger Input/External", "Camera Trigger Input", fg::FG_TRIGGERCAMERA_INPUT_MONITOR, 0, 1, 1, 1, 1, ""),
    intNode("Trigger/Trigger Input/External", "Camera GPI Input", fg::FG_TRIGGERCAMERA_GPI_MONITOR, 0, 255, 1, 1, 1, ""),
    enumNode("Trigger/Trigger Input/External", "Source", fg::FG_TRIGGERIN_SRC, triggerInSourceEntries, 7, 1, ""),
    enumNode("Trigger/Trigger Input/External", "Polarity", fg::FG_TRIGGERIN_POLARITY, triggerInPolarityEntries, 7, 1, ""),
    intNode("Trigger/Trigger Input/External", "Input Downscale", fg::FG_TRIGGERIN_DOWNSCALE, 1, 2147483647, 1, 7, 2, ""),
    intNode("Trigger/Trigger Input/External", "Downscale Phase", fg::FG_TRIGGERIN_DOWNSCALE_PHASE, 0, 0xFFFFFFFE, 1, 7, 2, ""),
    enumNode("Trigger/Trigger Input/External", "Bypass Source", fg::FG_TRIGGERIN_BYPASS_SRC, triggerInSourceEntries, 7, 1, ""),
    intNode("Trigger/Trigger Input/Software Trigger", "Send Pulses", fg::FG_SENDSOFTWARETRIGGER, 1, 1, 1, 7, 2, "pulses"),
    enumNode("Trigger/Trigger Input/Software Trigger", "Software Trigger Busy", fg::FG_SOFTWARETRIGGER_IS_BUSY, busyFlagEntries, 1, 1, ""),
    intNode("Trigger/Trigger Input/Software Trigger", "Software Trigger Queue Filllevel", fg::FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, 0, 133691400, 1, 1, 2, "pulses"),
};

// The input statistics every trigger has: pulse count, its clear, the current frequency.
inline constexpr TreeRow triggerInputCountTree[] = {
    intNode("Trigger/Trigger Input/Statistics", "Input Pulses", fg::FG_TRIGGERIN_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
    enumNode("Trigger/Trigger Input/Statistics", "Clear Pulse Count", fg::FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, applyEntries, 7, 1, ""),
    doubleNode("Trigger/Trigger Input/Statistics", "Current Frequency", fg::FG_TRIGGERIN_STATS_FREQUENCY, 0.0, 62500000.0, std::numeric_limits<double>::epsilon(), 1, 1, "Hz"),
};

// The input statistics of triggers that also keep the minimum and maximum frequency.
inline constexpr TreeRow triggerInputMinMaxTree[] = {
    doubleNode("Trigger/Trigger Input/Statistics", "Minimum Frequency", fg::FG_TRIGGERIN_STATS_MINFREQUENCY, 0.0, 62500000.0, std::numeric_limits<double>::epsilon(), 1, 1, "Hz"),
    doubleNode("Trigger/Trigger Input/Statistics", "Maximum Frequency", fg::FG_TRIGGERIN_STATS_MAXFREQUENCY, 0.0, 62500000.0, std::numeric_limits<double>::epsilon(), 1, 1, "Hz"),
    enumNode("Trigger/Trigger Input/Statistics", "Clear MinMax Frequency", fg::FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, applyEntries, 7, 1, ""),
};

// The sequencer's upscale and the queue.
inline constexpr TreeRow sequencerQueueTree[] = {
    intNode("Trigger/Sequencer", "Upscale Trigger Pulses", fg::FG_TRIGGER_MULTIPLY_PULSES, 1, 65535, 1, 7, 1, ""),
    enumNode("Trigger/Queue", "Queue Mode", fg::FG_TRIGGERQUEUE_MODE, onOffEntries, 7, 1, ""),
    intNode("Trigger/Queue", "Filllevel", fg::FG_TRIGGERQUEUE_FILLLEVEL, 0, 2040, 1, 1, 1, "pulses"),
};

// Pulse-form generators 0 and 1.
inline constexpr TreeRow pulseFormGenerators01Tree[] = {
    intNode("Trigger/Pulse Form Generator 0", "Downscale", fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 0", "Phase", fg::FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 0", "Delay", fg::FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, 34000000.0, 0.016, 7, 1, "\xB5s"),
    doubleNode("Trigger/Pulse Form Generator 0", "Signal Width", fg::FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.0, 34359738.36, 0.016, 7, 1, "\xB5s"),
    intNode("Trigger/Pulse Form Generator 1", "Downscale", fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 1", "Phase", fg::FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 1", "Delay", fg::FG_TRIGGER_PULSEFORMGEN1_DELAY, 0.0, 34000000.0, 0.016, 7, 1, "\xB5s"),
    doubleNode("Trigger/Pulse Form Generator 1", "Signal Width", fg::FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1.0, 34359738.36, 0.016, 7, 1, "\xB5s"),
};

// Pulse-form generators 2 and 3, of triggers with four.
inline constexpr TreeRow pulseFormGenerators23Tree[] = {
    intNode("Trigger/Pulse Form Generator 2", "Downscale", fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 2", "Phase", fg::FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 2", "Delay", fg::FG_TRIGGER_PULSEFORMGEN2_DELAY, 0.0, 34000000.0, 0.016, 7, 1, "\xB5s"),
    doubleNode("Trigger/Pulse Form Generator 2", "Signal Width", fg::FG_TRIGGER_PULSEFORMGEN2_WIDTH, 1.0, 34359738.36, 0.016, 7, 1, "\xB5s"),
    intNode("Trigger/Pulse Form Generator 3", "Downscale", fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 1, 7, 1, 7, 2, ""),
    intNode("Trigger/Pulse Form Generator 3", "Phase", fg::FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 0, 6, 1, 7, 2, ""),
    doubleNode("Trigger/Pulse Form Generator 3", "Delay", fg::FG_TRIGGER_PULSEFORMGEN3_DELAY, 0.0, 34000000.0, 0.016, 7, 1, "\xB5s"),
    doubleNode("Trigger/Pulse Form Generator 3", "Signal Width", fg::FG_TRIGGER_PULSEFORMGEN3_WIDTH, 1.0, 34359738.36, 0.016, 7, 1, "\xB5s"),
};

// The camera and digital outputs of a trigger with four generators, with the output statistics.
inline constexpr TreeRow fourGeneratorOutputsTree[] = {
    enumNode("Trigger/Camera Out Signal Mapping", "Camera Trigger Out Mapping", fg::FG_TRIGGERCAMERA_OUT_SELECT, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO0 Mapping", fg::FG_TRIGGERCAMERA_GPO0, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO1 Mapping", fg::FG_TRIGGERCAMERA_GPO1, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO2 Mapping", fg::FG_TRIGGERCAMERA_GPO2, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO3 Mapping", fg::FG_TRIGGERCAMERA_GPO3, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO4 Mapping", fg::FG_TRIGGERCAMERA_GPO4, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO5 Mapping", fg::FG_TRIGGERCAMERA_GPO5, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO6 Mapping", fg::FG_TRIGGERCAMERA_GPO6, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Camera Out Signal Mapping", "Camera GPO7 Mapping", fg::FG_TRIGGERCAMERA_GPO7, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Trigger Exceeded Period Limits", fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, yesNoEntries, 1, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Clear Exceeded Period Limits Register", fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Source", fg::FG_TRIGGEROUT_STATS_SOURCE, fourPulseGeneratorEntries, 7, 1, ""),
    intNode("Trigger/Digital Output/Statistics", "Pulse Count", fg::FG_TRIGGEROUT_STATS_PULSECOUNT, 0, 65535, 1, 1, 1, "pulses"),
    enumNode("Trigger/Digital Output/Statistics", "Clear pulse counter", fg::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Missing Camera Frame Response", fg::FG_MISSING_CAMERA_FRAME_RESPONSE, yesNoEntries, 1, 1, ""),
    enumNode("Trigger/Digital Output/Statistics", "Clear Frame Response Register", fg::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, applyEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 0", fg::FG_TRIGGEROUT_SELECT0, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 1", fg::FG_TRIGGEROUT_SELECT1, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 2", fg::FG_TRIGGEROUT_SELECT2, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 3", fg::FG_TRIGGEROUT_SELECT3, fourGeneratorOutputSourceEntries, 7, 1, ""),
};

// Digital outputs 4 to 7, of triggers with eight, after output 3.
inline constexpr TreeRow outputs47Tree[] = {
    enumNode("Trigger/Digital Output", "Output 4", fg::FG_TRIGGEROUT_SELECT4, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 5", fg::FG_TRIGGEROUT_SELECT5, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 6", fg::FG_TRIGGEROUT_SELECT6, fourGeneratorOutputSourceEntries, 7, 1, ""),
    enumNode("Trigger/Digital Output", "Output 7", fg::FG_TRIGGEROUT_SELECT7, fourGeneratorOutputSourceEntries, 7, 1, ""),
};

// The area trigger mode of a port that follows no other (generator, external, software).
inline constexpr TreeRow areaTriggerModeTree[] = {
    enumNode("Trigger", "Area Trigger Mode", fg::FG_AREATRIGGERMODE, areaTriggerModeEntries, 7, 1, ""),
};

// The area trigger mode of a two-port applet (port masks 0x01 and 0x02): port 1 can follow port 0
// (Synchronized).
inline constexpr TreeRow twoPortAreaTriggerModeTree[] = {
    enumNode("Trigger", "Area Trigger Mode", fg::FG_AREATRIGGERMODE, areaTriggerModeEntries, 7, 1, "", 0x01),
    enumNode("Trigger", "Area Trigger Mode", fg::FG_AREATRIGGERMODE, areaTriggerModeWithSyncEntries, 7, 1, "", 0x02),
};

// The trigger state and rate.
inline constexpr TreeRow triggerStateRateTree[] = {
    enumNode("Trigger", "Trigger State", fg::FG_TRIGGERSTATE, triggerStateEntries, 7, 1, ""),
    doubleNode("Trigger", "Frames/Sec", fg::FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337, 12500000.0, std::numeric_limits<double>::epsilon(), 7, 2, "Hz"),
};

// The trigger of a two-port applet with four pulse-form generators and four outputs, from the input to the
// rate.
inline constexpr auto fourGeneratorTriggerTree =
    join(triggerInputTree, triggerInputCountTree, triggerInputMinMaxTree, sequencerQueueTree,
         pulseFormGenerators01Tree, pulseFormGenerators23Tree, fourGeneratorOutputsTree,
         twoPortAreaTriggerModeTree, triggerStateRateTree);
// clang-format on

#undef TARV_KIT_KEY

}  // namespace tarv::kit::rows
