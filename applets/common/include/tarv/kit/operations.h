// The parameter operations, grouped by the component that serves them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarv::kit {

// Parameter operations: each has a set and a get side that take the port as an argument; a family of
// numbered parameters (camera outputs, pulse-form generators) is one operation with an instance.
enum class Operation : uint16_t {
    None,
    // Output format
    PixelFormat,
    CxpTriggerPacketMode,
    Timeout,
    // Status values
    AppletVersion,
    AppletRevision,
    AppletId,
    AppletBuildTime,
    HapFile,
    DmaStatus,
    CameraStatus,
    CameraStatusExtended,
    BoardMonitor,
    FpgaDna,
    ChannelCurrent,
    ChannelVoltage,
    // Region of interest
    RoiWidth,
    RoiHeight,
    RoiXOffset,
    RoiYOffset,
    // Status values: buffer
    FillLevel,
    Overflow,
    // Output format: format and alignment
    Format,
    BitAlignment,
    // Output format: a right shift of the pixel values chosen by the caller (the custom bit alignment)
    CustomBitShiftRight,
    // Status values: pixel depth
    PixelDepth,
    // Camera simulator
    SimEnable,
    SimWidth,
    SimLineGap,
    SimHeight,
    SimFrameGap,
    SimPattern,
    SimPatternOffset,
    SimRoll,
    SimSelectMode,
    SimPixelFrequency,
    SimLineRate,
    SimFrameRate,
    SimTriggerMode,
    SimActivePixels,
    SimPassivePixels,
    // Region of interest: image selection
    ImageSelectPeriod,
    ImageSelect,
    // Lookup table and processing
    LutType,
    LutImplementationType,
    LutInBits,
    LutOutBits,
    LutValue,
    LutCustomFile,
    LutSaveFile,
    ProcessingOffset,
    ProcessingGain,
    ProcessingGamma,
    ProcessingInvert,
    // White balance; instance = colour: 0 red, 1 green, 2 blue
    WhiteBalanceGain,
    // Area trigger: mode, state, rate, queue, software trigger
    AreaTriggerMode,
    TriggerState,
    TriggerRate,
    ExceededPeriodLimits,
    ClearExceededPeriodLimits,
    // Trigger input chain
    TriggerInDebounce,
    DigitalInputs,
    CameraTriggerInput,
    CameraGpiInputs,
    TriggerInSource,
    TriggerInPolarity,
    TriggerInDownscale,
    TriggerInDownscalePhase,
    TriggerInBypassSource,
    SendSoftwareTrigger,
    SoftwareTriggerBusy,
    SoftwareTriggerQueueFillLevel,
    TriggerInPulseCount,
    ClearTriggerInPulseCount,
    TriggerInFrequency,
    TriggerMultiplyPulses,
    TriggerQueueMode,
    TriggerQueueFillLevel,
    // Pulse-form generators; instance = generator
    PulseFormGenDownscale,
    PulseFormGenDownscalePhase,
    PulseFormGenDelay,
    PulseFormGenWidth,
    // Trigger outputs; instance = output
    CameraTriggerOutSource,
    CameraGpoSource,
    TriggerOutSource,
    TriggerOutStatsSource,
    TriggerOutPulseCount,
    ClearTriggerOutPulseCount,
    MissingFrameResponse,
    ClearMissingFrameResponse,
    // Trigger input chain: minimum and maximum input frequency
    TriggerInMinFrequency,
    TriggerInMaxFrequency,
    ClearTriggerInMinMaxFrequency,
    // Noise filter
    NoiseFilter,
    // Shading correction
    ShadingGrayFile,
    ShadingBlackFile,
    ShadingDeadPixelInterpolation,
    ShadingDeadPixelThreshold,
    ShadingGainCorrectionMode,
    ShadingApplySettings,
    ShadingGainNormalizationValue,
    ShadingEnable,
    // Mirroring
    ReverseX,
    // Line-scan trigger: line trigger input, shaft encoder and ExSync output
    LineTriggerMode,
    ExsyncOn,
    LineTriggerInSource,
    LineTriggerInPolarity,
    LineTriggerDebounce,
    LineDownscale,
    LineDownscaleInit,
    ShaftEncoderOn,
    ShaftEncoderMode,
    ShaftEncoderInSource,
    ShaftEncoderLeading,
    ShaftEncoderCompensationEnable,
    ShaftEncoderCompensationCount,
    LinePeriod,
    LineExposure,
    ExsyncPolarity,
    LineTriggerDelay,
    // Line-scan trigger: image trigger, flash, software trigger state and digital outputs
    ImageTriggerMode,
    ImageTriggerOn,
    FlashOn,
    ImageTriggerIsBusy,
    ImageTriggerInSource,
    ImageTriggerInPolarity,
    ImageTriggerGateDelay,
    ImageTriggerDebounce,
    FlashPolarity,
    StrobePulseDelay,
    SetSoftwareTrigger,
    DigitalOutputs,
    // Line-scan trigger window: the lines of a multi-buffer frame
    ImageTriggerAsyncHeight,
    // Status values: a read-only value that is its own register's (instance = row of the configuration's
    // register values)
    RegisterValue,
    // Register parameters: a settable value that is one register's (or one value for a short run of
    // registers); instance = row of the configuration's rows
    RegisterParameter,
    Count,  // number of operations; stays last
};

constexpr std::size_t kOperationCount = static_cast<std::size_t>(Operation::Count);

}  // namespace tarv::kit
