// Rows every line-scan applet shares: mirroring of a line and the line-scan trigger (line trigger input,
// shaft encoder, ExSync output, image trigger and flash, software trigger, the two digital outputs and the
// input status word). An applet joins them into its own tables with kit::join, in the places its order
// asks for. Tree paths join their category names with " > ": the names themselves hold '/'.
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/rows/line_scan_enumerations.h"
#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit::rows {

// The separator of the line-scan applets' tree paths.
inline constexpr char kLineScanCategorySeparator[] = " > ";

// Register list: the trigger line window of Process0 and of Process1 (the first line, the lines of a frame,
// the image height).
// clang-format off
inline constexpr RegisterRow process0TriggerWindowRegisters[] = {
    {"Device1_Process0_Trigger_Trigger_YOffset", RegisterRole::TriggerWindowYOffset, 0, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_YLength", RegisterRole::TriggerWindowYLength, 0, 0, RegisterUse::Written},
    {"Device1_Process0_ImageHeight_ImageHeight", RegisterRole::TriggerWindowImageHeight, 0, 0, RegisterUse::Written},
};

// Camera 1's copy of the trigger line window: the same three roles in the same order as Process0's
// list, but with the port field 1 instead of 0. The roles alone do not tell the cameras apart, so
// the port field carries that. portRows in rows/joined.h filters a group on it, which lets a
// one-camera applet take just one camera's rows. Each row is written only, never read back, and
// has index 0 because the register holds one value per camera.
inline constexpr RegisterRow process1TriggerWindowRegisters[] = {
    {"Device1_Process1_Trigger_Trigger_YOffset", RegisterRole::TriggerWindowYOffset, 1, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_YLength", RegisterRole::TriggerWindowYLength, 1, 0, RegisterUse::Written},
    {"Device1_Process1_ImageHeight_ImageHeight", RegisterRole::TriggerWindowImageHeight, 1, 0, RegisterUse::Written},
};

// Register list: the mirroring switches of both cameras.
inline constexpr RegisterRow twoCameraMirrorEnableRegisters[] = {
    {"Device1_Process0_LineMirrorX_Enable_SelectSource", RegisterRole::MirrorEnable, 0, 0, RegisterUse::Written},
    {"Device1_Process1_LineMirrorX_Enable_SelectSource", RegisterRole::MirrorEnable, 1, 0, RegisterUse::Written},
};

// Register list: the trigger block of both cameras, camera 0 then camera 1 in each pair, then the two digital
// outputs and the input status word of Process2, which serve both cameras (each writes them with its own DMA
// index; the later write wins).
inline constexpr RegisterRow lineScanTriggerRegisters[] = {
    {"Device1_Process0_Trigger_Trigger_LineTriggerMode", RegisterRole::LineTriggerMode, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_LineTriggerMode", RegisterRole::LineTriggerMode, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_ExsyncEnable", RegisterRole::ExsyncEnable, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_ExsyncEnable", RegisterRole::ExsyncEnable, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_LineTrgInSourceA", RegisterRole::LineTriggerSourceA, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_LineTrgInSourceA", RegisterRole::LineTriggerSourceA, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_LineTrgInPolarity", RegisterRole::LineTriggerPolarity, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_LineTrgInPolarity", RegisterRole::LineTriggerPolarity, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_LineTrgDebouncingTime", RegisterRole::LineTriggerDebounce, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_LineTrgDebouncingTime", RegisterRole::LineTriggerDebounce, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_LineTrgDownscaler", RegisterRole::LineTriggerDownscale, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_LineTrgDownscaler", RegisterRole::LineTriggerDownscale, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_LineTrgPhase", RegisterRole::LineTriggerDownscalePhase, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_LineTrgPhase", RegisterRole::LineTriggerDownscalePhase, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_EncoderABMode", RegisterRole::ShaftEncoderMode, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_EncoderABMode", RegisterRole::ShaftEncoderMode, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_LineTrgInSourceB", RegisterRole::LineTriggerSourceB, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_LineTrgInSourceB", RegisterRole::LineTriggerSourceB, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_EncoderABLead", RegisterRole::ShaftEncoderLeading, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_EncoderABLead", RegisterRole::ShaftEncoderLeading, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_EncoderCompensation", RegisterRole::ShaftEncoderCompensation, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_EncoderCompensation", RegisterRole::ShaftEncoderCompensation, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_EncoderCompensationCount", RegisterRole::ShaftEncoderCompensationCount, 0, 0, RegisterUse::WrittenAndRead},
    {"Device1_Process1_Trigger_Trigger_EncoderCompensationCount", RegisterRole::ShaftEncoderCompensationCount, 1, 0, RegisterUse::WrittenAndRead},
    {"Device1_Process0_Trigger_Trigger_ExsyncPeriod", RegisterRole::ExsyncPeriod, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_ExsyncPeriod", RegisterRole::ExsyncPeriod, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_ExsyncExposure", RegisterRole::ExsyncExposure, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_ExsyncExposure", RegisterRole::ExsyncExposure, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_ExsyncPolarity", RegisterRole::ExsyncPolarity, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_ExsyncPolarity", RegisterRole::ExsyncPolarity, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_Exsync2Delay", RegisterRole::ExsyncDelay, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_Exsync2Delay", RegisterRole::ExsyncDelay, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_ImgTriggerMode", RegisterRole::ImageTriggerMode, 0, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_MaxGatedHeight", RegisterRole::ImageTriggerMaxGatedHeight, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_ImgTriggerMode", RegisterRole::ImageTriggerMode, 1, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_MaxGatedHeight", RegisterRole::ImageTriggerMaxGatedHeight, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_ImgTriggerEnable", RegisterRole::ImageTriggerEnable, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_ImgTriggerEnable", RegisterRole::ImageTriggerEnable, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_FlashEnable", RegisterRole::FlashEnable, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_FlashEnable", RegisterRole::FlashEnable, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_ImgTrgIsBusy", RegisterRole::ImageTriggerBusy, 0, 0, RegisterUse::Read},
    {"Device1_Process1_Trigger_Trigger_ImgTrgIsBusy", RegisterRole::ImageTriggerBusy, 1, 0, RegisterUse::Read},
    {"Device1_Process0_Trigger_Trigger_ImgTrgInSource", RegisterRole::ImageTriggerSource, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_ImgTrgInSource", RegisterRole::ImageTriggerSource, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_ImgTrgInPolarity", RegisterRole::ImageTriggerPolarity, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_ImgTrgInPolarity", RegisterRole::ImageTriggerPolarity, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_ImgTrgDelay", RegisterRole::ImageTriggerGateDelay, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_ImgTrgDelay", RegisterRole::ImageTriggerGateDelay, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_ImgTrgDebouncingTime", RegisterRole::ImageTriggerDebounce, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_ImgTrgDebouncingTime", RegisterRole::ImageTriggerDebounce, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_FlashPolarity", RegisterRole::FlashPolarity, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_FlashPolarity", RegisterRole::FlashPolarity, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_FlashDelay", RegisterRole::FlashDelay, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_FlashDelay", RegisterRole::FlashDelay, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_SoftwareTrgPulse", RegisterRole::ImageSoftwareTriggerPulse, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_SoftwareTrgPulse", RegisterRole::ImageSoftwareTriggerPulse, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Trigger_Trigger_SoftwareTrgInput", RegisterRole::ImageSoftwareTriggerInput, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_Trigger_SoftwareTrgInput", RegisterRole::ImageSoftwareTriggerInput, 1, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_SetOut3_Mode", RegisterRole::DigitalOutputMode, kAllPorts, 0, RegisterUse::Written},
    {"Device1_Process2_Trigger_SetOut7_Mode", RegisterRole::DigitalOutputMode, kAllPorts, 1, RegisterUse::Written},
    {"Device1_Process2_Trigger_InputStatus_Status", RegisterRole::TriggerInputStatus, kAllPorts, 0, RegisterUse::Read},
};

// Register list: the two digital outputs (3 and 7: bits 0 and 1 of FG_DIGIO_OUTPUT) and the input status
// word of a one-camera applet, which are Process1's.
inline constexpr RegisterRow oneCameraDigitalInputsOutputsRegisters[] = {
    {"Device1_Process1_Trigger_SetOut3_Mode", RegisterRole::DigitalOutputMode, kAllPorts, 0, RegisterUse::Written},
    {"Device1_Process1_Trigger_SetOut7_Mode", RegisterRole::DigitalOutputMode, kAllPorts, 1, RegisterUse::Written},
    {"Device1_Process1_Trigger_InputStatus_Status", RegisterRole::TriggerInputStatus, kAllPorts, 0, RegisterUse::Read},
};
// clang-format on

// Registry: the mirroring switch (it stands among the image-format parameters).
// clang-format off
inline constexpr ParameterRow lineScanMirroringParameters[] = {
    {"FG_REVERSE_X", fg::FG_REVERSE_X, "Set mirroring for ROI in x-direction."},
};

// Registry: the trigger block, in enumeration order; the same texts on every port.
inline constexpr ParameterRow lineScanTriggerParameters[] = {
    {"FG_LINETRIGGERMODE", fg::FG_LINETRIGGERMODE, "This parameter selects the operation mode for the ExSync signal generation. The source for the external trigger input can be selected via the parameters SourceA and SourceB. Grabber_Controlled: ExSync is generated periodically by the internal signal generator. ASync_Trigger: Each external trigger signal from a peripheral device is used to generate an ExSync based on the defined exposure time. Grabber_Controlled_Gated: ExSync is generated periodically by the internal signal generator during the acquisition of a frame. Extern_Trigger_Gated: An external trigger signal from a peripheral device is used to generate the ExSync during the acquisition of a frame only."},
    {"FG_EXSYNCON", fg::FG_EXSYNCON, "Enables or disables the ExSync output to the camera."},
    {"FG_LINETRIGGERINSRC", fg::FG_LINETRIGGERINSRC, "Trigger input signal source for the ExSync generation. This signal is also interpreted as source A when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},
    {"FG_LINETRIGGERINPOLARITY", fg::FG_LINETRIGGERINPOLARITY, "Defines the polarity of the external input trigger signal SourceA and SourceB. It defines if the the ExSync pulse generation starts on a falling edge or on a rising edge. This is only relevant if the TriggerMode is set to ASync_Trigger."},
    {"FG_LINETRIGGERDEBOUNCING", fg::FG_LINETRIGGERDEBOUNCING, "This parameter specifies the debouncing time of the input line trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."},
    {"FG_LINE_DOWNSCALE", fg::FG_LINE_DOWNSCALE, "Downscale factor of the trigger input signal. Specifies the number of external input trigger signals, which are needed to generate a single ExSync. This is only relevant if the TriggerMode is set to an external ASync_trigger mode."},
    {"FG_LINE_DOWNSCALEINIT", fg::FG_LINE_DOWNSCALEINIT, "Phase of the downscaling with respect to the image gate. Specifies the number of external input trigger signals, which are needed to generate the first ExSync of a frame. This is only relevant if the TriggerMode is set to ASync_Trigger_Gated."},
    {"FG_SHAFTENCODERON", fg::FG_SHAFTENCODERON, "Switch shaft encoder filter enable switch. Specifies whether a single trigger input (off = A only) is used for the ExSync generation, or the signals A and B (on)."},
    {"FG_SHAFTENCODERMODE", fg::FG_SHAFTENCODERMODE, "Select the shaft encoder mode. Filter_x1: ExSync is generated for a forward rotation of the shaft encoder in single resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA. Filter_x2: ExSync is generated for a forward rotation of the shaft encoder in double resolution, i.e., a trigger pulse for a rising edge of LineTrgInSourceA and a rising edge of LineTrgInSourceB. Filter_x4: ExSync is generated for a forward rotation of the shaft encoder in quad resolution, i.e., a trigger pulse for a rising and a falling edge of LineTrgInSourceA and a rising and a falling edge of LineTrgInSourceB."},
    {"FG_SHAFTENCODERINSRC", fg::FG_SHAFTENCODERINSRC, "Trigger input signal source for the ExSync generation. This signal is also interpreted as source B when using a shaft encoder. This is only relevant if the TriggerMode is set to ASync_Trigger."},
    {"FG_SHAFTENCODERLEADING", fg::FG_SHAFTENCODERLEADING, "Defines the leading signal / direction for the shadt encoder. A foreward movement is defined by a rising edge of signal A before signal B if the parameter is set to Signal_AB. Source_A: Forward is defined by A before B. Source_B: Forward is defined by B before A."},
    {"FG_SHAFTENCODER_COMPENSATION_ENABLE", fg::FG_SHAFTENCODER_COMPENSATION_ENABLE, "Enables or disables the shaft encoder rollback compensation. Is relevant in case of a shaft encoder AB configuration. If switched to ON, in case of shaft encoder backward movement the operator counts how many shaft encoder steps the shaft encoder moves backwards. When the shaft encoder moves forwards again, this number of shaft encoder steps (now forward direction) is not transmitted as external trigger signals. Only after the transportation belt is back to the place where the backward movement started, the shaft encoder steps (forward direction) are transmitted as external trigger signals again. If switched to OFF, the operator simply doesn't transmit any trigger signals as long as the transportation belt moves backwards. As soon as the transport belt starts to move forwards again, the operator transmits the shaft encoder steps (forward direction) as trigger signals."},
    {"FG_SHAFTENCODER_COMPENSATION_COUNT", fg::FG_SHAFTENCODER_COMPENSATION_COUNT, "Read or write the current compensation count. Value 0 refers to no compensation. You can reset the compensator by writing 0 to the parameter. Is based on a 20bit counter enabling a backward movement of up to 1048576 steps."},
    {"FG_LINEPERIODE", fg::FG_LINEPERIODE, "Length of the ExSync period. It defines the line frequency when using the grabber controlled mode to send a trigger signal to the connected camera. Note that the value of the line period needs to be greater than the line delay."},
    {"FG_LINEEXPOSURE", fg::FG_LINEEXPOSURE, "Length of the ExSync signal pulse. This parameter specifies the pulse width of the ExSync signal, which can be used by many cameras as externaly defined exposure time. By this it is possible to adjust the exposure time during runtime via software, even while grabbing."},
    {"FG_EXSYNCPOLARITY", fg::FG_EXSYNCPOLARITY, "Polarity of the ExSync output signal. Adjusts the polarity of the ExSync signal genarator to the polarity accepted by the connected camera. Use LowActive, if the camera starts exposure on a falling edge, otherwise use HighActive."},
    {"FG_LINETRIGGERDELAY", fg::FG_LINETRIGGERDELAY, "Delay of the ExSync signal with respect to the trigger input signal. Specifies the delay of the generated ExSync signal, with respect to an external trigger input. The resulting ExSync2 signal is a delayed clone of the ExSync. Polarity, period, etc. are the same as for ExSync. Note that the line delay needs to be less than the line period even for external trigger modes where the internal line period is not used."},
    {"FG_IMGTRIGGERMODE", fg::FG_IMGTRIGGERMODE, "Trigger mode to the image generation. An image trigger can define the start and length of an image. FreeRun: All incoming lines received from camera are accepted. Image size is defined by ROI. ASync_External_Trigger: At the rising edge of an accepted image trigger input signal, a new frame is started and incoming lines are appended to an image up to ROI-Height. A new rising edge of the image trigger is only accepted after the current frame is finished. Gated_External_Trigger: In gated mode, the input signal active state defines the height of the resulting frame. ROI-Height is the maximum height. _Multibuffer modes can handle a certain number of lines for multiple frames of ROI size."},
    {"FG_IMGTRIGGERON", fg::FG_IMGTRIGGERON, "Enable or disable the image trigger module. The off state corresponds to FreeRun."},
    {"FG_FLASHON", fg::FG_FLASHON, "Switch the flash signal on or off. The pulse width of the flash signal is equal to one line period. This will give a signal between the first ExSync rising edge and the following. A single Trigger is fired for a full frame. Flash Delay->Image Trigger will delay this by a given number of ExSync's."},
    {"FG_IMGTRIGGER_ASYNC_HEIGHT", fg::FG_IMGTRIGGER_ASYNC_HEIGHT, "Total image height in lines in case of multi buffer mode. Only relevant if a Multibuffer image trigger mode is used."},
    {"FG_IMGTRIGGER_IS_BUSY", fg::FG_IMGTRIGGER_IS_BUSY, "Using this readonly value it is possible to check if the image trigger is busy. This means that a image is currently acquired. During this time an additional image trigger will be ignored."},
    {"FG_IMGTRIGGERINSRC", fg::FG_IMGTRIGGERINSRC, "Image trigger input signal source. Specifies the signal source which is used to trigger the image acquisition. This is only relevant if the Image Trigger Mode is set to Extern/Gate."},
    {"FG_IMGTRIGGERINPOLARITY", fg::FG_IMGTRIGGERINPOLARITY, "Polarity of the image trigger input."},
    {"FG_IMGTRIGGERGATEDELAY", fg::FG_IMGTRIGGERGATEDELAY, "Delay of the image gate in lines with respect to ExSync. The image trigger will be delayed by a defined number of lines."},
    {"FG_IMGTRIGGERDEBOUNCING", fg::FG_IMGTRIGGERDEBOUNCING, "This parameter specifies the debouncing time of the input image trigger. Signals must keep the same state during the debounce time to be detected as such. Fast signal changes within the debounce time will be filtered out."},
    {"FG_FLASH_POLARITY", fg::FG_FLASH_POLARITY, "Defines the generated Flash signal polarity."},
    {"FG_STROBEPULSEDELAY", fg::FG_STROBEPULSEDELAY, "Delay of the flash signal in lines with respect to the image trigger input signal with respect to ExSync."},
    {"FG_SENDSOFTWARETRIGGER", fg::FG_SENDSOFTWARETRIGGER, "Generates a software trigger pulse when applied (=1). Setting this parameter to 1 will generate a software trigger. This is only relevant if the TriggerMode is set to an external trigger mode and Image Trigger Source is set to SoftwareTrigger."},
    {"FG_SETSOFTWARETRIGGER", fg::FG_SETSOFTWARETRIGGER, "Turn software trigger signal on or off. With this parameter a software gate can be produced in case of an extern gated image trigger mode."},
    {"FG_DIGIO_OUTPUT", fg::FG_DIGIO_OUTPUT, "Set the output values on output number 3 and 7. This is a 2 bit value. One bit for each output. Bit 0 of the parameter refers to the value at output 3, while bit 1 refers to output 7."},
    {"FG_DIGIO_INPUT", fg::FG_DIGIO_INPUT, "Read the current state of all digital inputs. You can read the current state of these inputs using this parameter. LSB Bit 0 of the read value represents input 0, bit 1 represents input 1 and so on."},
};
// clang-format on

namespace detail {
// The escape makes this unit exactly two bytes, 0xB5 and then 's', whatever encoding the source
// file is saved in. A literal micro sign typed in a UTF-8 source would become three bytes and a
// different unit string. Every doubleNode of lineScanTriggerTree uses this text as its unit: both
// debouncing times, the ExSync period, the exposure time and the ExSync delay. It lives in detail
// because only the tree rows refer to it.
inline constexpr const char* kMicroseconds = "\xB5s";  // the micro sign of Windows-1252, then 's'
}  // namespace detail

// Tree: the root categories "Mirroring", "Line Trigger / ExSync", "Image Trigger / Flash" and "Digital I/O".
// Times are microseconds in steps of 8 ns. Access 3 (read-write without bit 2) marks the downscale, gate
// delay, strobe delay, the two trigger modes and the multi-buffer height.
// clang-format off
inline constexpr TreeRow lineScanTriggerTree[] = {
    enumNode("Mirroring", "ReverseX", fg::FG_REVERSE_X, falseTrueEntries, 7, 1, ""),
    intNode("Line Trigger / ExSync > Line Trigger Input > Downscale", "Downscale", fg::FG_LINE_DOWNSCALE, 1, 255, 1, 3, 1, "pulses"),
    intNode("Line Trigger / ExSync > Line Trigger Input > Downscale", "Phase", fg::FG_LINE_DOWNSCALEINIT, 1, 255, 1, 3, 1, "pulses"),
    enumNode("Line Trigger / ExSync > Line Trigger Input", "Source A", fg::FG_LINETRIGGERINSRC, triggerInSourceEntries, 7, 1, ""),
    enumNode("Line Trigger / ExSync > Line Trigger Input", "Input Polarity", fg::FG_LINETRIGGERINPOLARITY, inputPolarityEntries, 7, 1, ""),
    doubleNode("Line Trigger / ExSync > Line Trigger Input", "Debouncing Time", fg::FG_LINETRIGGERDEBOUNCING, 0.008, 30.0, 0.008, 7, 1, detail::kMicroseconds),
    enumNode("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Enable", fg::FG_SHAFTENCODERON, onOffEntries, 7, 1, ""),
    enumNode("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Shaft Encoder Mode", fg::FG_SHAFTENCODERMODE, shaftEncoderModeEntries, 7, 1, ""),
    enumNode("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Source B", fg::FG_SHAFTENCODERINSRC, triggerInSourceEntries, 7, 1, ""),
    enumNode("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Leading Signal", fg::FG_SHAFTENCODERLEADING, leadingSignalEntries, 7, 1, ""),
    enumNode("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Compensation Enable", fg::FG_SHAFTENCODER_COMPENSATION_ENABLE, onOffEntries, 7, 1, ""),
    intNode("Line Trigger / ExSync > Shaft Encoder A/B Filter", "Compensation Count", fg::FG_SHAFTENCODER_COMPENSATION_COUNT, 0, 1048575, 1, 7, 1, "pulses"),
    doubleNode("Line Trigger / ExSync > ExSync Output", "Period", fg::FG_LINEPERIODE, 0.512, 2097.144, 0.008, 7, 1, detail::kMicroseconds),
    doubleNode("Line Trigger / ExSync > ExSync Output", "Exposure Time", fg::FG_LINEEXPOSURE, 0.512, 1048.0, 0.008, 7, 2, detail::kMicroseconds),
    enumNode("Line Trigger / ExSync > ExSync Output", "Polarity", fg::FG_EXSYNCPOLARITY, lowHighEntries, 7, 1, ""),
    doubleNode("Line Trigger / ExSync > ExSync Output", "Delay->ExSync", fg::FG_LINETRIGGERDELAY, 0.0, 1048.568, 0.008, 7, 1, detail::kMicroseconds),
    enumNode("Line Trigger / ExSync", "Line Trigger Mode", fg::FG_LINETRIGGERMODE, lineTriggerModeEntries, 3, 1, ""),
    enumNode("Line Trigger / ExSync", "ExSync Enable", fg::FG_EXSYNCON, onOffEntries, 7, 1, ""),
    enumNode("Image Trigger / Flash > Image Trigger Input > Flash", "Flash Polarity", fg::FG_FLASH_POLARITY, lowHighEntries, 7, 1, ""),
    enumNode("Image Trigger / Flash > Image Trigger Input > Software Trigger", "Software Trigger Pulse", fg::FG_SENDSOFTWARETRIGGER, applyEntries, 7, 1, ""),
    enumNode("Image Trigger / Flash > Image Trigger Input > Software Trigger", "Software Trigger State", fg::FG_SETSOFTWARETRIGGER, lowHighEntries, 7, 1, ""),
    enumNode("Image Trigger / Flash > Image Trigger Input", "Source", fg::FG_IMGTRIGGERINSRC, imageTriggerSourceEntries, 7, 1, ""),
    enumNode("Image Trigger / Flash > Image Trigger Input", "Polarity", fg::FG_IMGTRIGGERINPOLARITY, inputPolarityEntries, 7, 1, ""),
    intNode("Image Trigger / Flash > Image Trigger Input", "Gate Delay", fg::FG_IMGTRIGGERGATEDELAY, 0, 65535, 1, 3, 1, "lines"),
    doubleNode("Image Trigger / Flash > Image Trigger Input", "Debouncing Time", fg::FG_IMGTRIGGERDEBOUNCING, 0.008, 30.0, 0.008, 7, 1, detail::kMicroseconds),
    intNode("Image Trigger / Flash > Image Trigger Input", "Flash Delay->Image Trigger", fg::FG_STROBEPULSEDELAY, 0, 65535, 1, 3, 1, "lines"),
    enumNode("Image Trigger / Flash", "Mode", fg::FG_IMGTRIGGERMODE, imageTriggerModeEntries, 3, 1, ""),
    enumNode("Image Trigger / Flash", "Image Trigger Enable", fg::FG_IMGTRIGGERON, onOffEntries, 7, 1, ""),
    enumNode("Image Trigger / Flash", "Flash Enable", fg::FG_FLASHON, onOffEntries, 7, 1, ""),
    intNode("Image Trigger / Flash", "Async Image Trigger Height", fg::FG_IMGTRIGGER_ASYNC_HEIGHT, 8, 16777216, 1, 3, 1, "lines"),
    enumNode("Image Trigger / Flash", "Image Trigger is Busy", fg::FG_IMGTRIGGER_IS_BUSY, busyFlagEntries, 1, 1, ""),
    intNode("Digital I/O", "Digital Output", fg::FG_DIGIO_OUTPUT, 0, 3, 1, 7, 1, ""),
    intNode("Digital I/O", "Digital Input", fg::FG_DIGIO_INPUT, 0, 255, 1, 1, 1, ""),
};
// clang-format on

// Dispatch: every id of the block on every port.
// clang-format off
inline constexpr DispatchRow lineScanTriggerDispatch[] = {
    {fg::FG_REVERSE_X, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ReverseX, 0},
    {fg::FG_LINETRIGGERMODE, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::LineTriggerMode, 0},
    {fg::FG_EXSYNCON, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ExsyncOn, 0},
    {fg::FG_LINETRIGGERINSRC, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::LineTriggerInSource, 0},
    {fg::FG_LINETRIGGERINPOLARITY, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::LineTriggerInPolarity, 0},
    {fg::FG_LINETRIGGERDEBOUNCING, ValueForm::Double, DispatchRoute::Handler, DispatchRoute::Handler, Operation::LineTriggerDebounce, 0},
    {fg::FG_LINE_DOWNSCALE, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::LineDownscale, 0},
    {fg::FG_LINE_DOWNSCALEINIT, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::LineDownscaleInit, 0},
    {fg::FG_SHAFTENCODERON, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ShaftEncoderOn, 0},
    {fg::FG_SHAFTENCODERMODE, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ShaftEncoderMode, 0},
    {fg::FG_SHAFTENCODERINSRC, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ShaftEncoderInSource, 0},
    {fg::FG_SHAFTENCODERLEADING, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ShaftEncoderLeading, 0},
    {fg::FG_SHAFTENCODER_COMPENSATION_ENABLE, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ShaftEncoderCompensationEnable, 0},
    {fg::FG_SHAFTENCODER_COMPENSATION_COUNT, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ShaftEncoderCompensationCount, 0},
    {fg::FG_LINEPERIODE, ValueForm::Double, DispatchRoute::Handler, DispatchRoute::Handler, Operation::LinePeriod, 0},
    {fg::FG_LINEEXPOSURE, ValueForm::Double, DispatchRoute::Handler, DispatchRoute::Handler, Operation::LineExposure, 0},
    {fg::FG_EXSYNCPOLARITY, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ExsyncPolarity, 0},
    {fg::FG_LINETRIGGERDELAY, ValueForm::Double, DispatchRoute::Handler, DispatchRoute::Handler, Operation::LineTriggerDelay, 0},
    {fg::FG_IMGTRIGGERMODE, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ImageTriggerMode, 0},
    {fg::FG_IMGTRIGGERON, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ImageTriggerOn, 0},
    {fg::FG_FLASHON, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::FlashOn, 0},
    {fg::FG_IMGTRIGGER_ASYNC_HEIGHT, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ImageTriggerAsyncHeight, 0},
    {fg::FG_IMGTRIGGER_IS_BUSY, ValueForm::None, DispatchRoute::ReadOnly, DispatchRoute::Handler, Operation::ImageTriggerIsBusy, 0},
    {fg::FG_IMGTRIGGERINSRC, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ImageTriggerInSource, 0},
    {fg::FG_IMGTRIGGERINPOLARITY, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ImageTriggerInPolarity, 0},
    {fg::FG_IMGTRIGGERGATEDELAY, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ImageTriggerGateDelay, 0},
    {fg::FG_IMGTRIGGERDEBOUNCING, ValueForm::Double, DispatchRoute::Handler, DispatchRoute::Handler, Operation::ImageTriggerDebounce, 0},
    {fg::FG_FLASH_POLARITY, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::FlashPolarity, 0},
    {fg::FG_STROBEPULSEDELAY, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::StrobePulseDelay, 0},
    {fg::FG_SENDSOFTWARETRIGGER, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::SendSoftwareTrigger, 0},
    {fg::FG_SETSOFTWARETRIGGER, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::SetSoftwareTrigger, 0},
    {fg::FG_DIGIO_OUTPUT, ValueForm::Int32, DispatchRoute::Handler, DispatchRoute::Handler, Operation::DigitalOutputs, 0},
    {fg::FG_DIGIO_INPUT, ValueForm::None, DispatchRoute::ReadOnly, DispatchRoute::Handler, Operation::DigitalInputs, 0},
};

// Start values of the block's cached parameters, the same on every port.
inline constexpr CacheRow lineScanTriggerCache[] = {
    {fg::FG_REVERSE_X, CacheForm::Int32, 1, 0},
    {fg::FG_LINETRIGGERMODE, CacheForm::Int32, 1, 1},
    {fg::FG_EXSYNCON, CacheForm::Int32, 1, 1},
    {fg::FG_LINETRIGGERINSRC, CacheForm::Int32, 1, 1},
    {fg::FG_LINETRIGGERINPOLARITY, CacheForm::Int32, 1, 0},
    {fg::FG_LINETRIGGERDEBOUNCING, CacheForm::Double, 1, 0.112},
    {fg::FG_LINE_DOWNSCALE, CacheForm::Int32, 1, 1},
    {fg::FG_LINE_DOWNSCALEINIT, CacheForm::Int32, 1, 1},
    {fg::FG_SHAFTENCODERON, CacheForm::Int32, 1, 0},
    {fg::FG_SHAFTENCODERMODE, CacheForm::Int32, 1, 1},
    {fg::FG_SHAFTENCODERINSRC, CacheForm::Int32, 1, 2},
    {fg::FG_SHAFTENCODERLEADING, CacheForm::Int32, 1, 0},
    {fg::FG_SHAFTENCODER_COMPENSATION_ENABLE, CacheForm::Int32, 1, 1},
    {fg::FG_SHAFTENCODER_COMPENSATION_COUNT, CacheForm::Int32, 1, 0},
    {fg::FG_LINEPERIODE, CacheForm::Double, 1, 200.0},
    {fg::FG_LINEEXPOSURE, CacheForm::Double, 1, 19.0},
    {fg::FG_EXSYNCPOLARITY, CacheForm::Int32, 1, 1},
    {fg::FG_LINETRIGGERDELAY, CacheForm::Double, 1, 0.0},
    {fg::FG_IMGTRIGGERMODE, CacheForm::Int32, 1, 0},
    {fg::FG_IMGTRIGGERON, CacheForm::Int32, 1, 1},
    {fg::FG_FLASHON, CacheForm::Int32, 1, 1},
    {fg::FG_IMGTRIGGER_ASYNC_HEIGHT, CacheForm::Int32, 1, 1024},
    {fg::FG_IMGTRIGGERINSRC, CacheForm::Int32, 1, 0},
    {fg::FG_IMGTRIGGERINPOLARITY, CacheForm::Int32, 1, 0},
    {fg::FG_IMGTRIGGERGATEDELAY, CacheForm::Int32, 1, 0},
    {fg::FG_IMGTRIGGERDEBOUNCING, CacheForm::Double, 1, 0.112},
    {fg::FG_FLASH_POLARITY, CacheForm::Int32, 1, 1},
    {fg::FG_STROBEPULSEDELAY, CacheForm::Int32, 1, 0},
    {fg::FG_SENDSOFTWARETRIGGER, CacheForm::Int32, 1, 1},
    {fg::FG_SETSOFTWARETRIGGER, CacheForm::Int32, 1, 0},
    {fg::FG_DIGIO_OUTPUT, CacheForm::Int32, 1, 3},
};
// clang-format on

#define TARV_KIT_KEY(id) #id, fg::id

// clang-format off
inline constexpr DefaultRow reverseXDefaults[] = {
    intDefault(fg::FG_REVERSE_X, 0),
};

// The mirroring key is kept apart from lineScanTriggerKeys so that applets can place it among the
// image keys. lineScanImageAndSimulatorKeys in rows/joined.h puts it after regionKeys, and
// reverseXDefaults likewise follows regionDefaults in lineScanImageDefaults. TARV_KIT_KEY expands
// to both the key's name as text and its fg id, so the two cannot drift apart. It is a cachedInt,
// like most trigger keys. That sets it apart from the compensation count and the digital inputs,
// which go through configKey with ConfigSave::Getter. Its start value of 0 matches the first row
// of lineScanTriggerCache and reverseXDefaults.
inline constexpr ConfigKeyRow reverseXKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_REVERSE_X)),
};

// The line-scan trigger, as its defaults run. The compensation count and the digital inputs are saved as
// the hardware holds them; the inputs are never loaded.
inline constexpr ConfigKeyRow lineScanTriggerKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_LINETRIGGERMODE)),
    cachedInt(TARV_KIT_KEY(FG_EXSYNCON)),
    cachedInt(TARV_KIT_KEY(FG_LINETRIGGERINSRC)),
    cachedInt(TARV_KIT_KEY(FG_LINETRIGGERINPOLARITY)),
    cachedDouble(TARV_KIT_KEY(FG_LINETRIGGERDEBOUNCING)),
    cachedInt(TARV_KIT_KEY(FG_LINE_DOWNSCALE)),
    cachedInt(TARV_KIT_KEY(FG_LINE_DOWNSCALEINIT)),
    cachedInt(TARV_KIT_KEY(FG_SHAFTENCODERON)),
    cachedInt(TARV_KIT_KEY(FG_SHAFTENCODERMODE)),
    cachedInt(TARV_KIT_KEY(FG_SHAFTENCODERINSRC)),
    cachedInt(TARV_KIT_KEY(FG_SHAFTENCODERLEADING)),
    cachedInt(TARV_KIT_KEY(FG_SHAFTENCODER_COMPENSATION_ENABLE)),
    configKey(TARV_KIT_KEY(FG_SHAFTENCODER_COMPENSATION_COUNT), ConfigForm::Int32, ConfigSave::Getter,
              ConfigLoad::Handler),
    cachedDouble(TARV_KIT_KEY(FG_LINEPERIODE)),
    cachedDouble(TARV_KIT_KEY(FG_LINEEXPOSURE)),
    cachedInt(TARV_KIT_KEY(FG_EXSYNCPOLARITY)),
    cachedDouble(TARV_KIT_KEY(FG_LINETRIGGERDELAY)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGERMODE)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGERON)),
    cachedInt(TARV_KIT_KEY(FG_FLASHON)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGER_ASYNC_HEIGHT)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGERINSRC)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGERINPOLARITY)),
    cachedInt(TARV_KIT_KEY(FG_IMGTRIGGERGATEDELAY)),
    cachedDouble(TARV_KIT_KEY(FG_IMGTRIGGERDEBOUNCING)),
    cachedInt(TARV_KIT_KEY(FG_FLASH_POLARITY)),
    cachedInt(TARV_KIT_KEY(FG_STROBEPULSEDELAY)),
    cachedInt(TARV_KIT_KEY(FG_SETSOFTWARETRIGGER)),
    cachedInt(TARV_KIT_KEY(FG_DIGIO_OUTPUT)),
    configKey(TARV_KIT_KEY(FG_DIGIO_INPUT), ConfigForm::Int32, ConfigSave::Getter, ConfigLoad::Skip),
};

// The line-scan trigger: grabber-controlled lines of 200 us with 19 us of exposure, the shaft encoder off,
// free-run images with flash, 112 ns of debounce on both inputs, and both digital outputs high.
inline constexpr DefaultRow lineScanTriggerDefaults[] = {
    intDefault(fg::FG_LINETRIGGERMODE, 1),  // GRABBER_CONTROLLED
    intDefault(fg::FG_EXSYNCON, 1),
    intDefault(fg::FG_LINETRIGGERINSRC, 1),
    intDefault(fg::FG_LINETRIGGERINPOLARITY, 0),
    doubleDefault(fg::FG_LINETRIGGERDEBOUNCING, 0.112),
    intDefault(fg::FG_LINE_DOWNSCALE, 1),
    intDefault(fg::FG_LINE_DOWNSCALEINIT, 1),
    intDefault(fg::FG_SHAFTENCODERON, 0),
    intDefault(fg::FG_SHAFTENCODERMODE, 1),
    intDefault(fg::FG_SHAFTENCODERINSRC, 2),
    intDefault(fg::FG_SHAFTENCODERLEADING, 0),
    intDefault(fg::FG_SHAFTENCODER_COMPENSATION_ENABLE, 1),
    intDefault(fg::FG_SHAFTENCODER_COMPENSATION_COUNT, 0),
    doubleDefault(fg::FG_LINEPERIODE, 200.0),
    doubleDefault(fg::FG_LINEEXPOSURE, 19.0),
    intDefault(fg::FG_EXSYNCPOLARITY, 1),
    doubleDefault(fg::FG_LINETRIGGERDELAY, 0.0),
    intDefault(fg::FG_IMGTRIGGERMODE, 0),  // FREE_RUN
    intDefault(fg::FG_IMGTRIGGERON, 1),
    intDefault(fg::FG_FLASHON, 1),
    intDefault(fg::FG_IMGTRIGGER_ASYNC_HEIGHT, 1024),
    intDefault(fg::FG_IMGTRIGGERINSRC, 0),
    intDefault(fg::FG_IMGTRIGGERINPOLARITY, 0),
    intDefault(fg::FG_IMGTRIGGERGATEDELAY, 0),
    doubleDefault(fg::FG_IMGTRIGGERDEBOUNCING, 0.112),
    intDefault(fg::FG_FLASH_POLARITY, 1),
    intDefault(fg::FG_STROBEPULSEDELAY, 0),
    intDefault(fg::FG_SETSOFTWARETRIGGER, 0),
    intDefault(fg::FG_DIGIO_OUTPUT, 3),
};
// clang-format on

#undef TARV_KIT_KEY

}  // namespace tarv::kit::rows
