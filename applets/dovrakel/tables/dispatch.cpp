#include "dispatch.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rows/dispatch.h"

namespace tarv::dovrakel {

using namespace kit::fg;

using V = kit::ValueForm;
using R = kit::DispatchRoute;
using O = kit::Operation;

// The lookup-table file names are read from the port's cache on both ports, and so is the simulator's
// height. The three colour tables are one operation with the colour as instance, as are the three
// white-balance gains.
namespace {

// clang-format off
constexpr kit::DispatchRow kLutValues[] = {
    {FG_LUT_VALUE_RED, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 0},
    {FG_LUT_VALUE_GREEN, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 1},
    {FG_LUT_VALUE_BLUE, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 2},
};

constexpr kit::DispatchRow kWhiteBalance[] = {
    {FG_SCALINGFACTOR_GREEN, V::Double, R::Handler, R::Handler, O::WhiteBalanceGain, 1},
    {FG_SCALINGFACTOR_RED, V::Double, R::Handler, R::Handler, O::WhiteBalanceGain, 0},
    {FG_SCALINGFACTOR_BLUE, V::Double, R::Handler, R::Handler, O::WhiteBalanceGain, 2},
};
// clang-format on

}  // namespace

// The kit's groups where the rows are those of every applet, the applet's own rows between them.
constexpr std::array<kit::DispatchRow, 132> dispatchRows =
    kit::join(kit::rows::acquisitionStatusDispatch, kit::rows::cameraSimulatorSizeDispatch,
              kit::rows::cachedSimulatorHeightDispatch, kit::rows::cameraSimulatorTimingDispatch,
              kit::rows::lutPropertiesDispatch, kLutValues, kit::rows::lutFilesProcessingDispatch,
              kWhiteBalance, kit::rows::fourGeneratorTriggerDispatch);

}  // namespace tarv::dovrakel
