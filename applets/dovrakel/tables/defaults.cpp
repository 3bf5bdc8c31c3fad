#include "defaults.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/defaults.h"

namespace tarv::dovrakel {
namespace {

using namespace kit::fg;
using kit::doubleDefault;
using kit::intDefault;

// The pixel format sets the Bayer phase of both colour stages: it comes before the region offsets.
constexpr kit::DefaultRow kPixelFormat[] = {intDefault(FG_PIXELFORMAT, 785)};  // BayerGR8
constexpr kit::DefaultRow kFormat[] = {intDefault(FG_FORMAT, 2)};              // FG_COL24
// The processing curve in all three tables, and white balance at unity gain.
constexpr kit::DefaultRow kColour[] = {
    intDefault(FG_LUT_TYPE, 3),  // LUT_TYPE_PROCESSING
    doubleDefault(FG_SCALINGFACTOR_GREEN, 1.0),
    doubleDefault(FG_SCALINGFACTOR_RED, 1.0),
    doubleDefault(FG_SCALINGFACTOR_BLUE, 1.0),
};

}  // namespace

// Port 0's rows, then the same rows for port 1. The clears, the software trigger, the simulator
// geometry and timing, the lookup-table contents and files and the processing values keep their start
// values.
const std::array<kit::DefaultRow, 63> defaultRows =
    kit::join(kPixelFormat, kit::rows::acquisitionDefaults, kFormat, kit::rows::simulatorDefaults, kColour,
              kit::rows::triggerDefaults, kit::rows::generator23Defaults, kit::rows::cameraOutputDefaults,
              kit::rows::output23Defaults, kit::rows::outputStatsDefaults);

}  // namespace tarv::dovrakel
