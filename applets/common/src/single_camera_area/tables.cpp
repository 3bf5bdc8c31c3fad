/*
 * Defines the mono single-camera area tables. The parameter registry, dispatch rows and config
 * keys are joined from the kit's row groups. There is also one event alias for the overflow event,
 * Mono8 defaults, and a gray format list of 8, 16 and 10 bits. definition.cpp uses these lists as
 * the image-path set unless an applet brings its own.
 */
#include "tarv/kit/single_camera_area/tables.h"

#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/noise_filter.h"
#include "tarv/kit/rows/shading.h"

namespace tarv::kit::single_camera_area {

// The kit's groups in the registry's order: acquisition and status, the image path, then the trigger.
constexpr std::array<ParameterRow, kParameterCount> parameterRegistry =
    join(rows::acquisitionStatusParameters, rows::noiseFilterParameters, rows::lutPropertiesParameters,
         rows::lutValueParameters, rows::lutFilesProcessingParameters, rows::shadingParameters,
         rows::eightOutputTriggerParameters);

// Maps the design's overflow module name to the FG event name of camera 0.
const EventAliasRow eventAliases[] = {
    {"Device1_Process0_Overflow_Overflow", "FG_OVERFLOW_CAM0"},
};

// The simulator's height is read from the cache; the lookup-table and shading file names likewise.
constexpr std::array<DispatchRow, kDispatchRowCount> dispatchRows =
    join(rows::acquisitionStatusDispatch, rows::cameraSimulatorSizeDispatch,
         rows::cachedSimulatorHeightDispatch, rows::cameraSimulatorTimingDispatch, rows::noiseFilterDispatch,
         rows::lutPropertiesDispatch, rows::lutValueDispatch, rows::lutFilesProcessingDispatch,
         rows::shadingDispatch, rows::eightOutputTriggerDispatch);

// Not constexpr, unlike the two arrays above, so it is built during static initialisation.
const std::array<ConfigKeyRow, kConfigKeyCount> configKeys =
    join(rows::imageAndSimulatorKeys, rows::requestedPixelFrequencyKeys, rows::simulatorRateKeys,
         rows::noiseFilterKeys, rows::processingLookupTableKeys, rows::shadingKeys, rows::triggerKeys,
         rows::generator23Keys, rows::cameraOutputKeys, rows::output23Keys, rows::output47Keys,
         rows::outputStatsKeys);

// Default rows for pixel format 257, the Mono8 value of the shared entries.
const std::array<DefaultRow, kDefaultRowCount> mono8DefaultRows = defaultRows(257);  // Mono8

// Values 3, 1 and 21 are, in this order, the first members of definition.cpp's format words.
const EnumerationEntry grayFormat10Entries[] = {
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 16bit", 1, "FG_GRAY16"},
    {"Gray 10bit", 21, "FG_GRAY10"},
};

}  // namespace tarv::kit::single_camera_area
