#include "defaults.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/defaults.h"

namespace tarv::dovrakel {
namespace {

using namespace kit::fg;
using kit::intDefault;

// The pixel format sets the Bayer phase of both colour stages: it comes before the region offsets.
constexpr kit::DefaultRow kPixelFormat[] = {intDefault(FG_PIXELFORMAT, 785)};  // BayerGR8
constexpr kit::DefaultRow kFormat[] = {intDefault(FG_FORMAT, 2)};              // FG_COL24

}  // namespace

// Port 0's rows, then the same rows for port 1. The clears, the software trigger, the simulator
// geometry and timing, the lookup-table contents and files and the processing values keep their start
// values.
const std::array<kit::DefaultRow, 63> defaultRows =
    kit::join(kPixelFormat, kit::rows::acquisitionDefaults, kFormat, kit::rows::simulatorDefaults,
              kit::rows::bayerColourDefaults, kit::rows::triggerDefaults, kit::rows::generator23Defaults,
              kit::rows::cameraOutputDefaults, kit::rows::output23Defaults, kit::rows::outputStatsDefaults);

}  // namespace tarv::dovrakel
