/*
 * Assembles the gray line-scan applet's dispatch rows by joining shared row groups in a fixed
 * order. The applet's own lookup-table value row stands between the table-property rows and the
 * table-file and processing rows.
 */
#include "tarv/kit/gray_line_scan/tables.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/line_scan_trigger.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::kit::gray_line_scan {
namespace {

// The port's one table: a block for value type 4096, an element otherwise.
constexpr DispatchRow lutValue[] = {
    {fg::FG_LUT_VALUE, ValueForm::Pointer, DispatchRoute::ByValueType, DispatchRoute::ByValueType,
     Operation::LutValue, 0},
};

}  // namespace

// The array's declared size fixes the total that the joined groups must come to.
constexpr std::array<DispatchRow, kDispatchRowCount> dispatchRows =
    join(rows::identityStatusDispatch, rows::lineScanImageSelectorDispatch, rows::roiBufferOutputDispatch,
         rows::cameraSimulatorSizeDispatch, rows::simulatorHeightDispatch,
         rows::cameraSimulatorFromFrameGapDispatch, rows::lutPropertiesDispatch, lutValue,
         rows::lutFilesProcessingDispatch, rows::descriptionQueryDispatch, rows::lineScanTriggerDispatch);

}  // namespace tarv::kit::gray_line_scan
