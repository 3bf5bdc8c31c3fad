#include "tarv/kit/rgb_line_scan/tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/joined.h"

namespace tarv::kit::rgb_line_scan {
namespace {

using namespace kit::fg;
using kit::doubleDefault;
using kit::intDefault;

constexpr kit::DefaultRow kPixelFormat[] = {intDefault(FG_PIXELFORMAT, 1025)};  // RGB8
constexpr kit::DefaultRow kFormat[] = {intDefault(FG_FORMAT, 2)};               // FG_COL24
// White balance at unity gain, before the table type builds the colour tables.
constexpr kit::DefaultRow kWhiteBalance[] = {
    doubleDefault(FG_SCALINGFACTOR_RED, 1.0),
    doubleDefault(FG_SCALINGFACTOR_BLUE, 1.0),
    doubleDefault(FG_SCALINGFACTOR_GREEN, 1.0),
};

}  // namespace

// Port 0's rows, then the same rows for port 1. The simulator's geometry and rates, the processing values,
// the lookup-table contents and files and the software-trigger pulse keep their start values: the select
// mode and the table type apply the ones they use.
constexpr std::array<DefaultRow, kDefaultRowCount> defaultRows =
    kit::join(kPixelFormat, kit::rows::lineScanImageDefaults, kFormat, kit::rows::lineScanSimulatorDefaults,
              kWhiteBalance, kit::rows::lineScanLookupTriggerDefaults);

}  // namespace tarv::kit::rgb_line_scan
