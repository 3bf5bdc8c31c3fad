// Kalmirot's registry and dispatch rows: the kit's groups in the single-camera set's order, the colour
// tables and white balance in place of the noise filter, the gray table and shading.
#include "tables.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/configuration_keys.h"
#include "tarv/kit/rows/dispatch.h"
#include "tarv/kit/rows/parameters.h"

namespace tarv::kalmirot {

using namespace kit::rows;

constexpr std::array<kit::ParameterRow, kParameterCount> parameterRegistry =
    kit::join(acquisitionStatusParameters, lutPropertiesParameters, colourLutValueParameters,
              lutFilesProcessingParameters, bayerWhiteBalanceParameters, eightOutputTriggerParameters);

constexpr std::array<kit::DispatchRow, kDispatchRowCount> dispatchRows =
    kit::join(acquisitionStatusDispatch, cameraSimulatorSizeDispatch, cachedSimulatorHeightDispatch,
              cameraSimulatorTimingDispatch, lutPropertiesDispatch, colourLutValueDispatch,
              lutFilesProcessingDispatch, bayerWhiteBalanceDispatch, eightOutputTriggerDispatch);

// The simulator's width and, in frame-rate mode, its frame rate follow the select mode's handler through
// their own handlers; the pixel frequency is saved as the select mode reads it. The colour tables'
// contents are neither saved nor loaded.
constexpr std::array<kit::ConfigKeyRow, kConfigKeyCount> configKeys =
    kit::join(imageAndSimulatorKeys, pixelFrequencyReadingKeys, simulatorRateKeys, processingLookupTableKeys,
              bayerWhiteBalanceKeys, triggerKeys, generator23Keys, cameraOutputKeys, output23Keys,
              output47Keys, outputStatsKeys);

}  // namespace tarv::kalmirot
