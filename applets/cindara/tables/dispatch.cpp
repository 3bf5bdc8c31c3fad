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

// clang-format on

}  // namespace

// The kit's groups where the rows are those of every applet, the applet's own rows between them.
constexpr std::array<kit::DispatchRow, 136> dispatchRows = kit::join(
    kit::rows::acquisitionStatusDispatch, kit::rows::cameraSimulatorSizeDispatch, kSimulatorHeight,
    kit::rows::cameraSimulatorTimingDispatch, kit::rows::noiseFilterDispatch,
    kit::rows::lutPropertiesDispatch, kit::rows::lutValueDispatch, kit::rows::lutFilesProcessingDispatch,
    kit::rows::shadingDispatch, kit::rows::fourGeneratorTriggerDispatch);

}  // namespace tarv::cindara
