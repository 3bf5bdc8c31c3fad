#include "tarv/kit/rgb_line_scan/tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/line_scan_trigger.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/region_of_interest.h"

namespace tarv::kit::rgb_line_scan {
namespace {

using namespace kit::fg;
namespace rows = kit::rows;

// Descriptions are the same on both ports; the SDK's own parameters have none.
// clang-format off
constexpr kit::ParameterRow whiteBalance[] = {
    {"FG_SCALINGFACTOR_RED", FG_SCALINGFACTOR_RED, "Red gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_BLUE", FG_SCALINGFACTOR_BLUE, "Blue gain of the Rgb white balancing."},
    {"FG_SCALINGFACTOR_GREEN", FG_SCALINGFACTOR_GREEN, "Green gain of the Rgb white balancing."},
};

constexpr kit::ParameterRow lutValues[] = {
    {"FG_LUT_VALUE_RED", FG_LUT_VALUE_RED, "Field with red LUT Values."},
    {"FG_LUT_VALUE_GREEN", FG_LUT_VALUE_GREEN, "Field with green LUT Values."},
    {"FG_LUT_VALUE_BLUE", FG_LUT_VALUE_BLUE, "Field with blue LUT Values."},
};
// clang-format on

// The image selector follows the SDK's own values, the mirroring switch stands between the buffer status
// and the output format; the trigger block ends the list.
constexpr auto registry =
    kit::join(rows::identityStatusParameters, rows::imageSelectorParameters, rows::roiBufferParameters,
              rows::lineScanMirroringParameters, rows::outputSimulatorParameters, whiteBalance,
              rows::lutPropertiesParameters, lutValues, rows::lutFilesProcessingParameters,
              rows::lineScanTriggerParameters);
static_assert(registry.size() == kParameterCount);

}  // namespace

constexpr std::array<ParameterRow, kParameterCount> parameterRegistry = registry;

}  // namespace tarv::kit::rgb_line_scan
