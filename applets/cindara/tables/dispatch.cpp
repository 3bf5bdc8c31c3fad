#include "tables.h"

#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/noise_filter.h"
#include "tarv/kit/rows/shading.h"

namespace tarv::cindara {

// The lookup-table and shading file names are read from the port's cache on both ports. The rows are the
// kit's groups.
constexpr std::array<kit::DispatchRow, 136> dispatchRows = kit::join(
    kit::multi_camera_area::acquisitionSimulatorDispatch, kit::rows::noiseFilterDispatch,
    kit::rows::lutPropertiesDispatch, kit::rows::lutValueDispatch, kit::rows::lutFilesProcessingDispatch,
    kit::rows::shadingDispatch, kit::rows::fourGeneratorTriggerDispatch);

}  // namespace tarv::cindara
