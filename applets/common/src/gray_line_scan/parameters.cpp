#include "tarv/kit/gray_line_scan/tables.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/line_scan_trigger.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/region_of_interest.h"

namespace tarv::kit::gray_line_scan {
namespace {

// The one gray table stands after the table's fixed properties.
constexpr ParameterRow lutValue[] = {
    {"FG_LUT_VALUE", fg::FG_LUT_VALUE, "Field with LUT Values."},
};

}  // namespace

// The image selector follows the SDK's own values, the mirroring switch stands between the buffer status and
// the output format; the trigger block ends the list.
constexpr std::array<ParameterRow, kParameterCount> parameterRegistry =
    join(rows::identityStatusParameters, rows::imageSelectorParameters, rows::roiBufferParameters,
         rows::lineScanMirroringParameters, rows::outputSimulatorParameters, rows::lutPropertiesParameters,
         lutValue, rows::lutFilesProcessingParameters, rows::lineScanTriggerParameters);

}  // namespace tarv::kit::gray_line_scan
