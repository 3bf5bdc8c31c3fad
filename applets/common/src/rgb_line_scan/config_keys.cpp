#include "tarv/kit/rgb_line_scan/tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/line_scan_trigger.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::kit::rgb_line_scan {
using namespace kit::fg;
using namespace kit::rows;
namespace {

#define KEY(id) #id, id

// The white-balance gains, saved from the cache and applied by their handlers.
constexpr kit::ConfigKeyRow kWhiteBalance[] = {
    cachedDouble(KEY(FG_SCALINGFACTOR_RED)),
    cachedDouble(KEY(FG_SCALINGFACTOR_BLUE)),
    cachedDouble(KEY(FG_SCALINGFACTOR_GREEN)),
};

#undef KEY

}  // namespace

// The select mode applies the stored simulator geometry and rates, then the file's simulator width and (in
// frame-rate mode) frame rate follow through their own handlers; the table type applies the stored
// processing values or the custom file. The simulator's read-only counts and the digital inputs are saved,
// never loaded.
constexpr std::array<ConfigKeyRow, kConfigKeyCount> configKeys =
    kit::join(lineScanImageAndSimulatorKeys, kWhiteBalance, processingLookupTableKeys, lineScanTriggerKeys);

}  // namespace tarv::kit::rgb_line_scan
