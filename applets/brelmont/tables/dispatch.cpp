#include "tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::brelmont {

using namespace kit::fg;

using V = kit::ValueForm;
using R = kit::DispatchRoute;
using O = kit::Operation;

// The lookup-table file names are read from the port's cache on every port.
namespace {

// clang-format off
constexpr kit::DispatchRow kLutValue[] = {
    {FG_LUT_VALUE, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 0},
};
// clang-format on

}  // namespace

// The kit's groups where the rows are those of every applet, the applet's own rows between them.
constexpr std::array<kit::DispatchRow, 114> dispatchRows =
    kit::join(kit::multi_camera_area::acquisitionSimulatorDispatch, kit::rows::lutPropertiesDispatch,
              kLutValue, kit::rows::lutFilesProcessingDispatch, kit::rows::triggerInputDispatch,
              kit::rows::sequencerGenerators01Dispatch, kit::rows::outputs01Dispatch,
              kit::rows::outputStatisticsDispatch);

}  // namespace tarv::brelmont
