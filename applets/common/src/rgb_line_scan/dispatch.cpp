/*
 * Assembles the RGB line-scan dispatch table. Each row tells, for one parameter id, how reads and
 * writes are routed and which operation and instance serve it. The white-balance gains go to
 * handlers, and the colour tables route by value type. The kit's shared groups supply the rest,
 * joined in a fixed order and checked against kDispatchRowCount at compile time.
 */
#include "tarv/kit/rgb_line_scan/tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/line_scan_trigger.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::kit::rgb_line_scan {
namespace {

using namespace kit::fg;

using V = kit::ValueForm;
using R = kit::DispatchRoute;
using O = kit::Operation;

// The three colour tables are one operation with the colour as instance, as are the three white-balance
// gains.
// clang-format off
constexpr kit::DispatchRow whiteBalance[] = {
    {FG_SCALINGFACTOR_RED, V::Double, R::Handler, R::Handler, O::WhiteBalanceGain, 0},
    {FG_SCALINGFACTOR_BLUE, V::Double, R::Handler, R::Handler, O::WhiteBalanceGain, 2},
    {FG_SCALINGFACTOR_GREEN, V::Double, R::Handler, R::Handler, O::WhiteBalanceGain, 1},
};

// Instances run red 0, green 1, blue 2, the same numbering as the gains above even though those
// are listed red, blue, green.
constexpr kit::DispatchRow lutValues[] = {
    {FG_LUT_VALUE_RED, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 0},
    {FG_LUT_VALUE_GREEN, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 1},
    {FG_LUT_VALUE_BLUE, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 2},
};
// clang-format on

constexpr auto rows = kit::join(
    kit::rows::identityStatusDispatch, kit::rows::lineScanImageSelectorDispatch,
    kit::rows::roiBufferOutputDispatch, kit::rows::cameraSimulatorSizeDispatch,
    kit::rows::simulatorHeightDispatch, kit::rows::cameraSimulatorFromFrameGapDispatch, whiteBalance,
    kit::rows::lutPropertiesDispatch, lutValues, kit::rows::lutFilesProcessingDispatch,
    kit::rows::descriptionQueryDispatch, kit::rows::lineScanTriggerDispatch);
// The header fixes the count, so adding or removing a row here needs kDispatchRowCount changed to
// match.
static_assert(rows.size() == kDispatchRowCount);

}  // namespace

constexpr std::array<DispatchRow, kDispatchRowCount> dispatchRows = rows;

}  // namespace tarv::kit::rgb_line_scan
