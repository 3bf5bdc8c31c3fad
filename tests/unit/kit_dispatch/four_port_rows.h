// The dispatch rows and cache of a four-camera gray applet made from the kit's groups alone (acquisition
// and simulator, lookup table with its values in the block form, trigger input, sequencer and generators,
// outputs and their statistics): every route the dispatcher knows, on four ports.
#pragma once

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/multi_camera_area/tables.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/lookup_table.h"

namespace kit_dispatch_test {

// The table values, read and written whole or as a block.
inline constexpr tarv::kit::DispatchRow kLutValue[] = {
    {tarv::kit::fg::FG_LUT_VALUE, tarv::kit::ValueForm::Pointer, tarv::kit::DispatchRoute::ByValueType,
     tarv::kit::DispatchRoute::ByValueType, tarv::kit::Operation::LutValue, 0},
};

inline constexpr auto kDispatchRows = tarv::kit::join(
    tarv::kit::multi_camera_area::acquisitionSimulatorDispatch, tarv::kit::rows::lutPropertiesDispatch,
    kLutValue, tarv::kit::rows::lutFilesProcessingDispatch, tarv::kit::rows::triggerInputDispatch,
    tarv::kit::rows::sequencerGenerators01Dispatch, tarv::kit::rows::outputs01Dispatch,
    tarv::kit::rows::outputStatisticsDispatch);

// Mono8 in, FG_GRAY out, the gray table of 256 entries, its files and the trigger input.
inline constexpr auto kCacheRows =
    tarv::kit::join(tarv::kit::multi_camera_area::imageCache(257, 3), tarv::kit::rows::grayLutCache(256),
                    tarv::kit::rows::lutFilesProcessingCache, tarv::kit::rows::triggerInputCache,
                    tarv::kit::rows::sequencerQueueCache, tarv::kit::rows::outputs01Cache,
                    tarv::kit::rows::outputStatisticsCache);

}  // namespace kit_dispatch_test
