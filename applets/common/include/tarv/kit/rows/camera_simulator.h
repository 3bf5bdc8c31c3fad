// The rows of the camera simulator, kept once for every table kind: its registry, dispatch, register,
// cache, default, configuration-key and tree rows. An applet joins them with its own rows (kit::join,
// row_groups.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "tarv/kit/rows/row_file.h"

namespace tarv::kit::rows {

#define TARV_KIT_KEY(id) #id, fg::id

// clang-format off
// The camera simulator.
inline constexpr ParameterRow cameraSimulatorParameters[] = {
    {"FG_CAMERASIMULATOR_ENABLE", fg::FG_CAMERASIMULATOR_ENABLE, "Use internal frame generator or Camera input."},
    {"FG_CAMERASIMULATOR_WIDTH", fg::FG_CAMERASIMULATOR_WIDTH, "Image width of camera simulator. Width is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
    {"FG_CAMERASIMULATOR_LINE_GAP", fg::FG_CAMERASIMULATOR_LINE_GAP, "Gap between lines of camera simulator. Value is automatically rounded up to internal processing granularity. Reading the parameter will return the rounded value."},
    {"FG_CAMERASIMULATOR_HEIGHT", fg::FG_CAMERASIMULATOR_HEIGHT, "Image height of camera simulator."},
    {"FG_CAMERASIMULATOR_FRAME_GAP", fg::FG_CAMERASIMULATOR_FRAME_GAP, "Line Gap between frames of camera simulator."},
    {"FG_CAMERASIMULATOR_PATTERN", fg::FG_CAMERASIMULATOR_PATTERN, "Camera simulator pattern selector."},
    {"FG_CAMERASIMULATOR_PATTERN_OFFSET", fg::FG_CAMERASIMULATOR_PATTERN_OFFSET, "Adds the defined value as an offset to the generated patterns."},
    {"FG_CAMERASIMULATOR_ROLL", fg::FG_CAMERASIMULATOR_ROLL, "Select rolling or static pattern."},
    {"FG_CAMERASIMULATOR_SELECT_MODE", fg::FG_CAMERASIMULATOR_SELECT_MODE, "Select input parameter for speed control."},
    {"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", fg::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, "Defines the pixel frequency of the camera simulator."},
    {"FG_CAMERASIMULATOR_LINERATE", fg::FG_CAMERASIMULATOR_LINERATE, "Defines the line rate of the camera simulator."},
    {"FG_CAMERASIMULATOR_FRAMERATE", fg::FG_CAMERASIMULATOR_FRAMERATE, "Camera simulator framerate."},
    {"FG_CAMERASIMULATOR_TRIGGER_MODE", fg::FG_CAMERASIMULATOR_TRIGGER_MODE, "Select the trigger module to trigger the camera simulator."},
    {"FG_CAMERASIMULATOR_ACTIVE", fg::FG_CAMERASIMULATOR_ACTIVE, "Active parts for frequency generation."},
    {"FG_CAMERASIMULATOR_PASSIVE", fg::FG_CAMERASIMULATOR_PASSIVE, "Passive part for frequency generation."},
};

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

// The camera simulator's height through its handler on every port.
inline constexpr DispatchRow simulatorHeightDispatch[] = {
    {fg::FG_CAMERASIMULATOR_HEIGHT, V::Int32, R::Handler, R::Handler, O::SimHeight, 0},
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

// The camera simulator, starting in the given speed mode.
constexpr std::array<CacheRow, 13> cameraSimulatorCache(std::int32_t speedMode) {
    return {{
        {fg::FG_CAMERASIMULATOR_ENABLE, F::Int32, 1, 0},
        {fg::FG_CAMERASIMULATOR_WIDTH, F::Int32, 1, 1024},
        {fg::FG_CAMERASIMULATOR_LINE_GAP, F::Int32, 1, 0},
        {fg::FG_CAMERASIMULATOR_HEIGHT, F::Int32, 1, 1024},
        {fg::FG_CAMERASIMULATOR_FRAME_GAP, F::Int32, 1, 0},
        {fg::FG_CAMERASIMULATOR_PATTERN, F::Int32, 1, 3},
        {fg::FG_CAMERASIMULATOR_PATTERN_OFFSET, F::Int32, 1, 0},
        {fg::FG_CAMERASIMULATOR_ROLL, F::Int32, 1, 1},
        {fg::FG_CAMERASIMULATOR_SELECT_MODE, F::Int32, 1, static_cast<double>(speedMode)},
        {fg::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, F::Double, 1, 40.0},
        {fg::FG_CAMERASIMULATOR_LINERATE, F::Double, 1, 10240.0},
        {fg::FG_CAMERASIMULATOR_FRAMERATE, F::Double, 1, 10.0},
        {fg::FG_CAMERASIMULATOR_TRIGGER_MODE, F::Int32, 1, 0},
    }};
}

// The camera simulator off in the given speed mode, with a rolling diagonal pattern in free run.
constexpr std::array<DefaultRow, 6> cameraSimulatorDefaults(std::int32_t selectMode) {
    return {{
        intDefault(fg::FG_CAMERASIMULATOR_ENABLE, 0),
        intDefault(fg::FG_CAMERASIMULATOR_PATTERN, 3),  // FG_DIAGONAL
        intDefault(fg::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0),
        intDefault(fg::FG_CAMERASIMULATOR_ROLL, 1),
        intDefault(fg::FG_CAMERASIMULATOR_SELECT_MODE, selectMode),
        intDefault(fg::FG_CAMERASIMULATOR_TRIGGER_MODE, 0),
    }};
}

// The simulator's switch, geometry, pattern and select mode.
inline constexpr ConfigKeyRow simulatorKeys[] = {
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_ENABLE)),
    // The width in use goes back through its own handler once the select mode has applied the geometry.
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_WIDTH), ConfigForm::Int32, ConfigSave::Getter,
              ConfigLoad::StoredThenHandler, fg::FG_CAMERASIMULATOR_SELECT_MODE),
    // The gaps as the select mode applies them again: the gap in use where a mode uses it, else the
    // requested gap (a mode that hides a gap reads 0).
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_LINE_GAP), ConfigForm::Int32, ConfigSave::GetterWhile, ConfigLoad::Stored,
              fg::FG_CAMERASIMULATOR_SELECT_MODE, fg::FG_CAMERASIMULATOR_SELECT_MODE, 0 /* FG_PIXEL_FREQUENCY */),
    simulatorKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_HEIGHT), ConfigForm::Int32),
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_FRAME_GAP), ConfigForm::Int32, ConfigSave::GetterUnless,
              ConfigLoad::Stored, fg::FG_CAMERASIMULATOR_SELECT_MODE, fg::FG_CAMERASIMULATOR_SELECT_MODE,
              2 /* FG_FRAMERATE */),
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_PATTERN)),
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_PATTERN_OFFSET)),
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_ROLL)),
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_SELECT_MODE)),
};

// The simulator's three rates are each saved as read in their own select mode and as requested in the
// others (there the reading is a placeholder or follows the other rates), so that a mode selected after
// a load comes back with the rate it had. The select mode applies them; the line rate and the frame rate
// go through their own handlers again in their mode, once the width has come back.
inline constexpr ConfigKeyRow requestedPixelFrequencyKeys[] = {
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), ConfigForm::Double, ConfigSave::GetterWhile,
              ConfigLoad::Stored, fg::FG_CAMERASIMULATOR_SELECT_MODE, fg::FG_CAMERASIMULATOR_SELECT_MODE,
              0 /* FG_PIXEL_FREQUENCY */),
};

// After the pixel frequency: the line and frame rates, the simulator's trigger mode and read-only counts.
inline constexpr ConfigKeyRow simulatorRateReadingKeys[] = {
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_LINERATE), ConfigForm::Double, ConfigSave::GetterWhile,
              ConfigLoad::StoredThenHandler, fg::FG_CAMERASIMULATOR_SELECT_MODE,
              fg::FG_CAMERASIMULATOR_SELECT_MODE, 1 /* FG_LINERATE */),
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_FRAMERATE), ConfigForm::Double, ConfigSave::GetterWhile,
              ConfigLoad::StoredThenHandler, fg::FG_CAMERASIMULATOR_SELECT_MODE,
              fg::FG_CAMERASIMULATOR_SELECT_MODE, 2 /* FG_FRAMERATE */),
    cachedInt(TARV_KIT_KEY(FG_CAMERASIMULATOR_TRIGGER_MODE)),
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_ACTIVE), ConfigForm::Int32, ConfigSave::Getter, ConfigLoad::Skip),
    configKey(TARV_KIT_KEY(FG_CAMERASIMULATOR_PASSIVE), ConfigForm::Int32, ConfigSave::Getter,
              ConfigLoad::Skip),
};

// The camera simulator of an area-scan applet, up to its active and passive parts.
inline constexpr TreeRow cameraSimulatorTree[] = {
    enumNode("Camera Simulator", "Image Source", fg::FG_CAMERASIMULATOR_ENABLE, cameraSimulatorEnableEntries, 7, 1, ""),
    intNode("Camera Simulator", "Width", fg::FG_CAMERASIMULATOR_WIDTH, 1, 65536, 1, 7, 2, "pixel"),
    intNode("Camera Simulator", "Line Gap", fg::FG_CAMERASIMULATOR_LINE_GAP, 0, 65536, 1, 7, 2, "pixel"),
    intNode("Camera Simulator", "Height", fg::FG_CAMERASIMULATOR_HEIGHT, 1, 65536, 1, 7, 2, "pixel"),
    intNode("Camera Simulator", "Frame Gap", fg::FG_CAMERASIMULATOR_FRAME_GAP, 0, 65536, 1, 7, 2, "pixel"),
    enumNode("Camera Simulator", "Pattern", fg::FG_CAMERASIMULATOR_PATTERN, cameraSimulatorPatternEntries, 7, 1, ""),
    intNode("Camera Simulator", "Pattern Offset", fg::FG_CAMERASIMULATOR_PATTERN_OFFSET, 0, 255, 1, 7, 2, "pixel value"),
    enumNode("Camera Simulator", "Roll", fg::FG_CAMERASIMULATOR_ROLL, onOffEntries, 7, 1, ""),
    enumNode("Camera Simulator", "Speed Mode", fg::FG_CAMERASIMULATOR_SELECT_MODE, cameraSimulatorSelectModeEntries, 7, 1, ""),
    doubleNode("Camera Simulator", "Pixel Frequency", fg::FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 0.0, 4000.0, std::numeric_limits<double>::epsilon(), 7, 2, "MHz"),
    doubleNode("Camera Simulator", "Line Rate", fg::FG_CAMERASIMULATOR_LINERATE, 0.1, 10000000.0, std::numeric_limits<double>::epsilon(), 7, 2, "Hz"),
    doubleNode("Camera Simulator", "Framerate", fg::FG_CAMERASIMULATOR_FRAMERATE, 0.1, 10000000.0, std::numeric_limits<double>::epsilon(), 7, 2, "Hz"),
    enumNode("Camera Simulator", "Trigger Mode", fg::FG_CAMERASIMULATOR_TRIGGER_MODE, cameraSimulatorTriggerModeEntries, 7, 1, ""),
};

// The camera simulator's active and passive parts of the pixel-frequency sequence, read-only.
inline constexpr TreeRow cameraSimulatorPartsTree[] = {
    intNode("Camera Simulator", "Active Parts", fg::FG_CAMERASIMULATOR_ACTIVE, 1, 2000, 1, 1, 1, "pixel"),
    intNode("Camera Simulator", "Passive Parts", fg::FG_CAMERASIMULATOR_PASSIVE, 0, 1999, 1, 1, 1, "pixel"),
};
// clang-format on

#undef TARV_KIT_KEY

}  // namespace tarv::kit::rows
