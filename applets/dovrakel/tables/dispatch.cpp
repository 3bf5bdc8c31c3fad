#include "tables.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::dovrakel {

// The lookup-table file names are read from the port's cache on both ports, and so is the simulator's
// height. The three colour tables are one operation with the colour as instance, as are the three
// white-balance gains.
// The rows are the kit's groups.
constexpr std::array<kit::DispatchRow, 132> dispatchRows =
    kit::join(kit::rows::acquisitionStatusDispatch, kit::rows::cameraSimulatorSizeDispatch,
              kit::rows::cachedSimulatorHeightDispatch, kit::rows::cameraSimulatorTimingDispatch,
              kit::rows::lutPropertiesDispatch, kit::rows::colourLutValueDispatch,
              kit::rows::lutFilesProcessingDispatch, kit::rows::bayerWhiteBalanceDispatch,
              kit::rows::fourGeneratorTriggerDispatch);

}  // namespace tarv::dovrakel
