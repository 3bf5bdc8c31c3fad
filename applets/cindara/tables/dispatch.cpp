#include "dispatch.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rows/dispatch.h"

namespace tarv::cindara {

using namespace kit::fg;

using V = kit::ValueForm;
using R = kit::DispatchRoute;
using O = kit::Operation;

// The lookup-table and shading file names are read from the port's cache on both ports.
namespace {

// clang-format off
constexpr kit::DispatchRow kSimulatorHeight[] = {
    {FG_CAMERASIMULATOR_HEIGHT, V::Int32, R::Handler, R::Handler, O::SimHeight, 0},
};

constexpr kit::DispatchRow kNoiseFilter[] = {
    {FG_NOISEFILTER, V::Int32, R::Handler, R::Handler, O::NoiseFilter, 0},
};

constexpr kit::DispatchRow kLutValue[] = {
    {FG_LUT_VALUE, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 0},
};

constexpr kit::DispatchRow kShading[] = {
    {FG_SHADING_ENABLE, V::Int32, R::Handler, R::Handler, O::ShadingEnable, 0},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_ENABLE, V::Int32, R::Handler, R::Handler, O::ShadingDeadPixelInterpolation, 0},
    {FG_SHADING_BLACK_FILENAME, V::Pointer, R::Handler, R::CachedText, O::ShadingBlackFile, 0},
    {FG_SHADING_GRAY_FILENAME, V::Pointer, R::Handler, R::CachedText, O::ShadingGrayFile, 0},
    {FG_SHADING_GAIN_CORRECTION_MODE, V::Int32, R::Handler, R::Handler, O::ShadingGainCorrectionMode, 0},
    {FG_SHADING_GAIN_NORMALIZATION_VALUE, V::Double, R::Handler, R::Handler, O::ShadingGainNormalizationValue, 0},
    {FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, V::Int32, R::Handler, R::Handler, O::ShadingDeadPixelThreshold, 0},
    {FG_SHADING_APPLY_SETTINGS, V::Int32, R::Handler, R::Handler, O::ShadingApplySettings, 0},
};
// clang-format on

}  // namespace

// The kit's groups where the rows are those of every applet, the applet's own rows between them.
constexpr std::array<kit::DispatchRow, 136> dispatchRows = kit::join(
    kit::rows::acquisitionStatusDispatch, kit::rows::cameraSimulatorSizeDispatch, kSimulatorHeight,
    kit::rows::cameraSimulatorTimingDispatch, kNoiseFilter, kit::rows::lutPropertiesDispatch, kLutValue,
    kit::rows::lutFilesProcessingDispatch, kShading, kit::rows::fourGeneratorTriggerDispatch);

}  // namespace tarv::cindara
