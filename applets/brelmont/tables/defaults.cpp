#include "defaults.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/defaults.h"

namespace tarv::brelmont {
namespace {

using namespace kit::fg;

using kit::intDefault;

constexpr kit::DefaultRow kPixelFormat[] = {intDefault(FG_PIXELFORMAT, 257)};  // Mono8
constexpr kit::DefaultRow kFormat[] = {intDefault(FG_FORMAT, 3)};              // FG_GRAY
constexpr kit::DefaultRow kLookupTable[] = {intDefault(FG_LUT_TYPE, 3)};       // LUT_TYPE_PROCESSING

}  // namespace

const std::array<kit::DefaultRow, 50> defaultRows = kit::join(
    kPixelFormat, kit::rows::acquisitionDefaults, kFormat, kit::rows::simulatorDefaults, kLookupTable,
    kit::rows::triggerDefaults, kit::rows::cameraOutputDefaults, kit::rows::outputStatsDefaults);

}  // namespace tarv::brelmont
