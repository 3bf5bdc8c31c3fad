/*
 * Assembles the 50 rows each port runs at start-up. The kit's image defaults come first, then
 * Brelmont's lookup-table type, then the trigger and output groups.
 */
#include "tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/area_trigger.h"

namespace tarv::brelmont {
namespace {

using namespace kit::fg;

using kit::intDefault;

// This row runs after the image rows and before the trigger rows, so later handlers see this type
// already set.
constexpr kit::DefaultRow kLookupTable[] = {intDefault(FG_LUT_TYPE, 3)};  // LUT_TYPE_PROCESSING

}  // namespace

// Mono8 and FG_GRAY first.
const std::array<kit::DefaultRow, 50> defaultRows =
    kit::join(kit::multi_camera_area::imageDefaults(257, 3), kLookupTable, kit::rows::triggerDefaults,
              kit::rows::cameraOutputDefaults, kit::rows::outputStatsDefaults);

}  // namespace tarv::brelmont
