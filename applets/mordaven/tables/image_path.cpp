// Mordaven's registry, dispatch rows and configuration keys: the Bayer applets' rows without the white
// balance, with one gray table in place of the three colour tables and the custom right shift after the
// pixel depth (registry) or after the bit alignment (keys).
#include "tables.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/output_format.h"
#include "tarv/kit/rows/region_of_interest.h"

namespace tarv::mordaven {
namespace {

// clang-format off
constexpr kit::ParameterRow kCustomBitShiftParameter[] = {
    {"FG_CUSTOM_BIT_SHIFT_RIGHT", kit::fg::FG_CUSTOM_BIT_SHIFT_RIGHT, "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom."},
};

constexpr kit::DispatchRow kCustomBitShiftDispatch[] = {
    {kit::fg::FG_CUSTOM_BIT_SHIFT_RIGHT, kit::ValueForm::Int32, kit::DispatchRoute::Handler, kit::DispatchRoute::Handler, kit::Operation::CustomBitShiftRight, 0},
};

constexpr kit::ConfigKeyRow kCustomBitShiftKey[] = {
    kit::rows::cachedInt("FG_CUSTOM_BIT_SHIFT_RIGHT", kit::fg::FG_CUSTOM_BIT_SHIFT_RIGHT),
};
// clang-format on

}  // namespace

constexpr std::array<kit::ParameterRow, kParameterCount> parameterRegistry = kit::join(
    kit::rows::identityStatusParameters, kit::rows::roiBufferParameters, kit::rows::outputFormatParameters,
    kCustomBitShiftParameter, kit::rows::cameraSimulatorParameters, kit::rows::imageSelectorParameters,
    kit::rows::lutPropertiesParameters, kit::rows::lutValueParameters,
    kit::rows::lutFilesProcessingParameters, kit::rows::eightOutputTriggerParameters);

// The simulator's height and the lookup-table file names are read from the cache, as in the set.
constexpr std::array<kit::DispatchRow, kDispatchRowCount> dispatchRows = kit::join(
    kit::rows::acquisitionStatusDispatch, kCustomBitShiftDispatch, kit::rows::cameraSimulatorSizeDispatch,
    kit::rows::cachedSimulatorHeightDispatch, kit::rows::cameraSimulatorTimingDispatch,
    kit::rows::lutPropertiesDispatch, kit::rows::lutValueDispatch, kit::rows::lutFilesProcessingDispatch,
    kit::rows::eightOutputTriggerDispatch);

const std::array<kit::ConfigKeyRow, kConfigKeyCount> configKeys =
    kit::join(kit::rows::pixelFormatTimeoutKeys, kit::rows::regionKeys, kit::rows::outputFormatKeys,
              kCustomBitShiftKey, kit::rows::simulatorKeys, kit::rows::requestedPixelFrequencyKeys,
              kit::rows::simulatorRateKeys, kit::rows::processingLookupTableKeys, kit::rows::triggerKeys,
              kit::rows::generator23Keys, kit::rows::cameraOutputKeys, kit::rows::output23Keys,
              kit::rows::output47Keys, kit::rows::outputStatsKeys);

// No closing calls: the load has no shading to apply.
const area::ImagePathTables imagePathTables = [] {
    area::ImagePathTables t{};
    t.parameters = parameterRegistry;
    t.dispatch = dispatchRows;
    t.configKeys = configKeys;
    return t;
}();

}  // namespace tarv::mordaven
