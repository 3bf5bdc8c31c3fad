// Dispatch rows that several applets share, in the order the applets list them; an applet joins them with
// its own rows (kit::join, row_groups.h).
#pragma once

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/tables.h"

namespace tarv::kit::rows {

using V = ValueForm;
using R = DispatchRoute;
using O = Operation;

// clang-format off
// Acquisition: the pixel format, the trigger packets and the SDK's timeout.
inline constexpr DispatchRow pixelFormatTimeoutDispatch[] = {
    {fg::FG_PIXELFORMAT, V::Int32, R::Handler, R::Handler, O::PixelFormat, 0},
    {fg::FG_CXP_TRIGGER_PACKET_MODE, V::Int32, R::Handler, R::Handler, O::CxpTriggerPacketMode, 0},
    {fg::FG_TIMEOUT, V::Int32, R::Handler, R::Handler, O::Timeout, 0},
};

// Identity, board monitors and the SDK's own values.
inline constexpr DispatchRow identityBoardDispatch[] = {
    {fg::FG_APPLET_VERSION, V::None, R::ReadOnly, R::Handler, O::AppletVersion, 0},
    {fg::FG_APPLET_REVISION, V::None, R::ReadOnly, R::Handler, O::AppletRevision, 0},
    {fg::FG_APPLET_ID, V::None, R::ReadOnly, R::Handler, O::AppletId, 0},
    {fg::FG_APPLET_BUILD_TIME, V::None, R::ReadOnly, R::Handler, O::AppletBuildTime, 0},
    {fg::FG_HAP_FILE, V::None, R::ReadOnly, R::Handler, O::HapFile, 0},
    {fg::FG_DMASTATUS, V::None, R::ReadOnly, R::Handler, O::DmaStatus, 0},
    {fg::FG_CAMSTATUS, V::None, R::ReadOnly, R::Handler, O::CameraStatus, 0},
    {fg::FG_CAMSTATUS_EXTENDED, V::None, R::ReadOnly, R::Handler, O::CameraStatusExtended, 0},
    {fg::FG_SYSTEMMONITOR_FPGA_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 0},
    {fg::FG_SYSTEMMONITOR_FPGA_VCC_INT, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 1},
    {fg::FG_SYSTEMMONITOR_FPGA_VCC_AUX, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 2},
    {fg::FG_SYSTEMMONITOR_BOARD_POWER, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 3},
    {fg::FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 4},
    {fg::FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 5},
    {fg::FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 6},
    {fg::FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 7},
    {fg::FG_SYSTEMMONITOR_FPGA_DNA, V::None, R::ReadOnly, R::Handler, O::FpgaDna, 0},
    {fg::FG_SYSTEMMONITOR_CHANNEL_CURRENT, V::None, R::ReadOnly, R::ByValueType, O::ChannelCurrent, 0},
    {fg::FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, V::None, R::ReadOnly, R::ByValueType, O::ChannelVoltage, 0},
    {fg::FG_TRANSFER_LEN, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_NR_OF_PROCESSES, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_NR_OF_DMAS, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_NR_OF_CAMS, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_DMA_PORT, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_CAM_PORT, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {fg::FG_APC_STOP_TIMEOUT, V::None, R::ReadOnly, R::Sdk, O::None, 0},
};

// Acquisition, identity, board monitors and the SDK's own values.
inline constexpr auto identityStatusDispatch = join(pixelFormatTimeoutDispatch, identityBoardDispatch);

// Region of interest, buffer and output format.
inline constexpr DispatchRow roiBufferOutputDispatch[] = {
    {fg::FG_WIDTH, V::Int32, R::Handler, R::Handler, O::RoiWidth, 0},
    {fg::FG_HEIGHT, V::Int32, R::Handler, R::Handler, O::RoiHeight, 0},
    {fg::FG_XOFFSET, V::Int32, R::Handler, R::Handler, O::RoiXOffset, 0},
    {fg::FG_YOFFSET, V::Int32, R::Handler, R::Handler, O::RoiYOffset, 0},
    {fg::FG_FILLLEVEL, V::None, R::ReadOnly, R::Handler, O::FillLevel, 0},
    {fg::FG_OVERFLOW, V::None, R::ReadOnly, R::Handler, O::Overflow, 0},
    {fg::FG_FORMAT, V::Int32, R::Handler, R::Handler, O::Format, 0},
    {fg::FG_BITALIGNMENT, V::Int32, R::Handler, R::Handler, O::BitAlignment, 0},
    {fg::FG_PIXELDEPTH, V::None, R::ReadOnly, R::Handler, O::PixelDepth, 0},
};

// Acquisition, identity, board monitors, the SDK's own values, region of interest, buffer and output format.
inline constexpr auto acquisitionStatusDispatch = join(identityStatusDispatch, roiBufferOutputDispatch);

// The camera simulator's source, width and line gap.
inline constexpr DispatchRow cameraSimulatorSizeDispatch[] = {
    {fg::FG_CAMERASIMULATOR_ENABLE, V::Int32, R::Handler, R::Handler, O::SimEnable, 0},
    {fg::FG_CAMERASIMULATOR_WIDTH, V::Int32, R::Handler, R::Handler, O::SimWidth, 0},
    {fg::FG_CAMERASIMULATOR_LINE_GAP, V::Int32, R::Handler, R::Handler, O::SimLineGap, 0},
};

// The camera simulator's height, read back from the port's cache.
inline constexpr DispatchRow cachedSimulatorHeightDispatch[] = {
    {fg::FG_CAMERASIMULATOR_HEIGHT, V::Int32, R::Handler, R::CachedInt32, O::SimHeight, 0},
};

// The camera simulator from its frame gap on.
inline constexpr DispatchRow cameraSimulatorFromFrameGapDispatch[] = {
    {fg::FG_CAMERASIMULATOR_FRAME_GAP, V::Int32, R::Handler, R::Handler, O::SimFrameGap, 0},
    {fg::FG_CAMERASIMULATOR_PATTERN, V::Int32, R::Handler, R::Handler, O::SimPattern, 0},
    {fg::FG_CAMERASIMULATOR_PATTERN_OFFSET, V::Int32, R::Handler, R::Handler, O::SimPatternOffset, 0},
    {fg::FG_CAMERASIMULATOR_ROLL, V::Int32, R::Handler, R::Handler, O::SimRoll, 0},
    {fg::FG_CAMERASIMULATOR_SELECT_MODE, V::Int32, R::Handler, R::Handler, O::SimSelectMode, 0},
    {fg::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, V::Double, R::Handler, R::Handler, O::SimPixelFrequency, 0},
    {fg::FG_CAMERASIMULATOR_LINERATE, V::Double, R::Handler, R::Handler, O::SimLineRate, 0},
    {fg::FG_CAMERASIMULATOR_FRAMERATE, V::Double, R::Handler, R::Handler, O::SimFrameRate, 0},
    {fg::FG_CAMERASIMULATOR_TRIGGER_MODE, V::Int32, R::Handler, R::Handler, O::SimTriggerMode, 0},
    {fg::FG_CAMERASIMULATOR_ACTIVE, V::None, R::ReadOnly, R::Handler, O::SimActivePixels, 0},
    {fg::FG_CAMERASIMULATOR_PASSIVE, V::None, R::ReadOnly, R::Handler, O::SimPassivePixels, 0},
};

// The image selector, its period handled on both ports.
inline constexpr DispatchRow imageSelectorDispatch[] = {
    {fg::FG_IMG_SELECT_PERIOD, V::Int32, R::Handler, R::Handler, O::ImageSelectPeriod, 0},
    {fg::FG_IMG_SELECT, V::Int32, R::Handler, R::Handler, O::ImageSelect, 0},
};

// The camera simulator from its frame gap on, and the image selector.
inline constexpr auto cameraSimulatorTimingDispatch = join(cameraSimulatorFromFrameGapDispatch, imageSelectorDispatch);

// The median noise filter.
inline constexpr DispatchRow noiseFilterDispatch[] = {
    {fg::FG_NOISEFILTER, V::Int32, R::Handler, R::Handler, O::NoiseFilter, 0},
};

// The lookup table's type and fixed properties.
inline constexpr DispatchRow lutPropertiesDispatch[] = {
    {fg::FG_LUT_TYPE, V::Int32, R::Handler, R::Handler, O::LutType, 0},
    {fg::FG_LUT_IMPLEMENTATION_TYPE, V::None, R::ReadOnly, R::Handler, O::LutImplementationType, 0},
    {fg::FG_LUT_IN_BITS, V::None, R::ReadOnly, R::Handler, O::LutInBits, 0},
    {fg::FG_LUT_OUT_BITS, V::None, R::ReadOnly, R::Handler, O::LutOutBits, 0},
};

// The gray lookup table's contents: one element or a block by value type.
inline constexpr DispatchRow lutValueDispatch[] = {
    {fg::FG_LUT_VALUE, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 0},
};

// The lookup table's files and processing values; the file names are read from the port's cache.
inline constexpr DispatchRow lutFilesProcessingDispatch[] = {
    {fg::FG_LUT_CUSTOM_FILE, V::Pointer, R::Handler, R::CachedText, O::LutCustomFile, 0},
    {fg::FG_LUT_SAVE_FILE, V::Pointer, R::Handler, R::CachedText, O::LutSaveFile, 0},
    {fg::FG_PROCESSING_OFFSET, V::Double, R::Handler, R::Handler, O::ProcessingOffset, 0},
    {fg::FG_PROCESSING_GAIN, V::Double, R::Handler, R::Handler, O::ProcessingGain, 0},
    {fg::FG_PROCESSING_GAMMA, V::Double, R::Handler, R::Handler, O::ProcessingGamma, 0},
    {fg::FG_PROCESSING_INVERT, V::Int32, R::Handler, R::Handler, O::ProcessingInvert, 0},
};

// Shading correction; the reference file names are read from the port's cache.
inline constexpr DispatchRow shadingDispatch[] = {
    {fg::FG_SHADING_ENABLE, V::Int32, R::Handler, R::Handler, O::ShadingEnable, 0},
    {fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, V::Int32, R::Handler, R::Handler, O::ShadingDeadPixelInterpolation, 0},
    {fg::FG_SHADING_BLACK_FILENAME, V::Pointer, R::Handler, R::CachedText, O::ShadingBlackFile, 0},
    {fg::FG_SHADING_GRAY_FILENAME, V::Pointer, R::Handler, R::CachedText, O::ShadingGrayFile, 0},
    {fg::FG_SHADING_GAIN_CORRECTION_MODE, V::Int32, R::Handler, R::Handler, O::ShadingGainCorrectionMode, 0},
    {fg::FG_SHADING_GAIN_NORMALIZATION_VALUE, V::Double, R::Handler, R::Handler, O::ShadingGainNormalizationValue, 0},
    {fg::FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, V::Int32, R::Handler, R::Handler, O::ShadingDeadPixelThreshold, 0},
    {fg::FG_SHADING_APPLY_SETTINGS, V::Int32, R::Handler, R::Handler, O::ShadingApplySettings, 0},
};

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

// The output statistics, the missing-frame response and the description query.
inline constexpr DispatchRow outputStatisticsDispatch[] = {
    {fg::FG_TRIGGEROUT_STATS_SOURCE, V::Int32, R::Handler, R::Handler, O::TriggerOutStatsSource, 0},
    {fg::FG_TRIGGEROUT_STATS_PULSECOUNT, V::None, R::ReadOnly, R::Handler, O::TriggerOutPulseCount, 0},
    {fg::FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, V::Int32, R::Handler, R::Handler, O::ClearTriggerOutPulseCount, 0},
    {fg::FG_MISSING_CAMERA_FRAME_RESPONSE, V::None, R::ReadOnly, R::Handler, O::MissingFrameResponse, 0},
    {fg::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, V::Int32, R::Handler, R::Handler, O::ClearMissingFrameResponse, 0},
    {fg::kDescriptionQueryId, V::None, R::ReadOnly, R::Description, O::None, 0},
};

// The trigger of an applet with four pulse-form generators and four outputs, and the description query.
inline constexpr auto fourGeneratorTriggerDispatch = join(triggerInputDispatch, triggerInputMinMaxDispatch, sequencerGenerators01Dispatch, pulseFormGenerators23Dispatch, outputs01Dispatch, outputs23Dispatch, outputStatisticsDispatch);

// The trigger of an applet with four pulse-form generators and eight outputs, and the description query.
inline constexpr auto eightOutputTriggerDispatch = join(triggerInputDispatch, triggerInputMinMaxDispatch, sequencerGenerators01Dispatch, pulseFormGenerators23Dispatch, outputs01Dispatch, outputs23Dispatch, outputs47Dispatch, outputStatisticsDispatch);
// clang-format on

}  // namespace tarv::kit::rows
