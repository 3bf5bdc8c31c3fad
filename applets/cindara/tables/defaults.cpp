#include "defaults.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/defaults.h"

namespace tarv::cindara {
namespace {

using namespace kit::fg;
using kit::intDefault;

constexpr kit::DefaultRow kPixelFormat[] = {intDefault(FG_PIXELFORMAT, 257)};  // Mono8
constexpr kit::DefaultRow kFormat[] = {intDefault(FG_FORMAT, 3)};              // FG_GRAY

}  // namespace

// Port 0's rows, then the same rows for port 1. The clears, the software trigger, the simulator
// geometry and timing, the lookup-table contents and files, the processing values and the other shading
// values keep their start values.
const std::array<kit::DefaultRow, 63> defaultRows =
    kit::join(kPixelFormat, kit::rows::acquisitionDefaults, kFormat, kit::rows::simulatorDefaults,
              kit::rows::shadingImagePathDefaults, kit::rows::triggerDefaults, kit::rows::generator23Defaults,
              kit::rows::cameraOutputDefaults, kit::rows::output23Defaults, kit::rows::outputStatsDefaults);

}  // namespace tarv::cindara
