// The roles of design registers, grouped by the component that uses them.
#pragma once

#include <cstdint>

namespace tarv::kit {

// What a design register does, independent of the slot an applet keeps it in. Components name the
// registers they use by role, port and instance; each applet's register list maps them to its slots.
enum class RegisterRole : uint16_t {
    // Camera simulator
    SimImageWidth,
    SimLineGap,
    SimImageHeight,
    SimFrameGap,
    SimActivePixels,
    SimSequenceLength,
    SimEnable,
    SimPatternEnableX,
    SimPatternYDivisor,
    SimPatternOffset,
    SimRollDivisor,
    SimPixelClockMode,
    SimRepeatPatternDivisor,
    SimFreeRunSelect,
    SimTriggerValveMode,
    // Lookup table
    LutContent,
    // Colour: BayerInit instance 0 is the white-balance stage's, 1 the Bayer stage's;
    // WhiteBalanceCoefficient instance = colour (0 red, 1 green, 2 blue)
    BayerInit,
    WhiteBalanceCoefficient,
    // Camera outputs and trigger outputs; instance = output number
    CameraGpoSource,
    CameraGpoInvert,
    CameraTriggerOutSource,
    CameraTriggerOutInvert,
    TriggerOutSource,
    TriggerOutInvert,
    // Area trigger state machine
    TriggerSlaveMode,
    TriggerSelectExternal,
    PulseFormGenEnable,
    MissingFrameResetMode,
    ClearQueuePulse,
    EnableQueue,
    InputDownscaleClear,
    SequencerClearDownscale,
    // Pulse-form generators; instance = generator number
    PulseFormGenClearDownscale,
    PulseFormGenDownscale,
    PulseFormGenDownscalePhase,
    PulseFormGenDelay,
    PulseFormGenWidth,
    // CoaXPress camera control
    TxTriggerPacketMode,
    // Pixel-depth selector of a camera path that takes several pixel depths
    PixelDepthSelect,
    // Output of a camera path that delivers several formats: the format's select code, the bit alignment
    OutputFormatSelect,
    OutputBitAlignment,
    // The right shift the output applies to the pixel values of the selected path (signed)
    OutputDynamicShift,
    // Applet properties and board status
    AppletUid,
    AppletBuildTime,
    FpgaTemperature,
    FpgaVccInt,
    FpgaVccAux,
    BoardPower,
    CxpChipTemperature,
    RamChipTemperature,
    CxpPowerRegulatorTemperature,
    PowerRegulatorTemperature,
    FpgaDna,
    ChannelCurrent,
    ChannelVoltage,
    // Region of interest and buffer
    RoiWidth,
    RoiHeight,
    RoiXOffset,
    RoiYOffset,
    // The region-of-interest stage before a buffer that keeps lines on a coarser grid: the X length and
    // the X offset of the region within the buffer's line
    RoiStageXLength,
    RoiStageXOffset,
    // The x window of a buffer that takes whole lines of its parallelism: the first and the last 16-pixel
    // word of the region
    RoiXRangeFrom,
    RoiXRangeTo,
    OverflowOccurred,
    BufferFillLevel,
    // Image selector
    ImageSelectPeriod,
    ImageSelectPhase,
    // Trigger generator, queue and monitoring
    GeneratorMinimumPeriod,
    GeneratorMaximumReached,
    QueueValue,
    QueueStatus,
    QueueFullValue,
    QueueEnabled,
    ClearOverride,
    ClearMissingFrame,
    SequencerDownscale,
    SequencerSelectedPulse,
    SoftwareTrigger,
    // Trigger input chain
    TriggerInputDebounce,
    TriggerInputStatus,
    CameraTriggerInputStatus,
    CameraGpiStatus,
    TriggerInputSource,
    TriggerInputInvert,
    TriggerInputDownscale,
    TriggerInputDownscalePhase,
    TriggerInputBypassSource,
    InputStatsPulseCount,
    InputStatsClearPulses,
    InputStatsPeriod,
    InputStatsReadMax,  // longest period seen: the minimum frequency
    InputStatsReadMin,  // shortest period seen: the maximum frequency
    InputStatsClearMinMax,
    // Trigger output statistics
    OutputStatsSource,
    OutputStatsPulseCount,
    OutputStatsClearPulses,
    // Noise filter
    NoiseFilterSelect,
    // Shading correction; instance = coefficient buffer (CoefficientFile, LoadCoefficients)
    ShadingEnable,
    ShadingVirtualTrash,
    DeadPixelReplacement,
    ShadingCoefficientFile,
    ShadingLoadCoefficients,
    // Shading-buffer window that follows the region of interest; instance = window
    ShadingWindowXLength,
    ShadingWindowYLength,
    ShadingWindowXOffset,
    ShadingWindowYOffset,
    ShadingWindowUpdateRoi,
    // Line scan: the trigger line window (first line and lines of a frame, image height)
    TriggerWindowYOffset,
    TriggerWindowYLength,
    TriggerWindowImageHeight,
    // Line scan: mirroring of a line; the two line memories (instance = memory) hold width / 4 words
    MirrorEnable,
    LineMirrorMemoryLength,
    LineMirrorWidthMinus1,
    // Line-scan trigger of a camera: line trigger and ExSync output, shaft encoder, image trigger, flash
    LineTriggerMode,
    ExsyncEnable,
    LineTriggerSourceA,
    LineTriggerPolarity,
    LineTriggerDebounce,
    LineTriggerDownscale,
    LineTriggerDownscalePhase,
    ShaftEncoderMode,
    LineTriggerSourceB,
    ShaftEncoderLeading,
    ShaftEncoderCompensation,
    ShaftEncoderCompensationCount,
    ExsyncPeriod,
    ExsyncExposure,
    ExsyncPolarity,
    ExsyncDelay,
    ImageTriggerMode,
    ImageTriggerMaxGatedHeight,
    ImageTriggerEnable,
    FlashEnable,
    ImageTriggerBusy,
    ImageTriggerSource,
    ImageTriggerPolarity,
    ImageTriggerGateDelay,
    ImageTriggerDebounce,
    FlashPolarity,
    FlashDelay,
    ImageSoftwareTriggerPulse,
    ImageSoftwareTriggerInput,
    // Line-scan trigger block shared by the cameras: digital output levels (instance 0 output 3, 1 output 7)
    DigitalOutputMode,
    // Board test: the test data path (output select, image size, DMA performance generator, camera port,
    // trigger select, frame counter)
    TestOutputSelect,
    TestWidth,
    TestHeight,
    DmaPerformanceMode,
    DmaPerformanceFrameRate,
    TestCameraPort,
    TestTriggerSelect,
    TestFramesPerSecond,
    // Board test: the RAM test; instance = RAM module for the per-module registers
    RamModuleCount,
    RamSizePerModule,
    RamErrorOccurred,
    RamEnable,
    RamErrorCount,
    RamImageCount,
    RamInjectError,
    // Board test: the board's I/O, the LED sources (instance = LED), the LED pattern, the event generator
    BoardGpi,
    BoardGpo,
    BoardFrontGpo,
    LedSource,
    LedPattern,
    TestEventGenerator,
    Count,  // number of roles; stays last
};

}  // namespace tarv::kit
