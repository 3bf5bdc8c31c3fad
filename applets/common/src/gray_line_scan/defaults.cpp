#include "tarv/kit/gray_line_scan/tables.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/line_scan_trigger.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::kit::gray_line_scan {
namespace {

constexpr DefaultRow kPixelFormat[] = {intDefault(fg::FG_PIXELFORMAT, 257)};  // Mono8
constexpr DefaultRow kFormat[] = {intDefault(fg::FG_FORMAT, 3)};              // FG_GRAY

}  // namespace

// Port 0's rows, then the same rows for port 1. The simulator's geometry and rates, the processing values,
// the table's contents and files and the software-trigger pulse keep their start values: the select mode
// and the table type apply the ones they use.
constexpr std::array<DefaultRow, kDefaultRowCount> defaultRows =
    join(kPixelFormat, rows::lineScanImageDefaults, kFormat, rows::lineScanSimulatorDefaults,
         rows::lineScanLookupTriggerDefaults);

// The select mode applies the stored simulator geometry and rates; the table type applies the stored
// processing values or the custom file. The simulator's read-only counts and the digital inputs are saved,
// never loaded.
constexpr std::array<ConfigKeyRow, kConfigKeyCount> configKeys =
    join(rows::lineScanImageAndSimulatorKeys, rows::processingLookupTableKeys, rows::lineScanTriggerKeys);

}  // namespace tarv::kit::gray_line_scan
