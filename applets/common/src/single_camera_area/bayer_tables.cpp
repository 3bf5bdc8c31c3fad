/*
 * Defines the tables a single-camera area applet uses when built as a Bayer colour applet. Colour
 * formats run to 24, 30 and 48 bits, and the parameter, dispatch and config-key lists are joined
 * from shared row groups. bayerImagePathTables bundles the three lists, and bayerApplet points an
 * applet at it. defineApplet then takes these lists in place of the mono set.
 */
#include "tarv/kit/single_camera_area/bayer_tables.h"

#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"

namespace tarv::kit::single_camera_area {

// The 24-bit entry matches the single colour format of the RGB line-scan applet, and 30 and 48
// bits are added.
const EnumerationEntry bayerColourFormatEntries[] = {
    {"Color 24bit", 2, "FG_COL24"},
    {"Color 30bit", 5, "FG_COL30"},
    {"Color 48bit", 6, "FG_COL48"},
};

constexpr std::array<ParameterRow, kBayerParameterCount> bayerParameterRegistry =
    join(rows::acquisitionStatusParameters, rows::lutPropertiesParameters, rows::colourLutValueParameters,
         rows::lutFilesProcessingParameters, rows::bayerWhiteBalanceParameters,
         rows::eightOutputTriggerParameters);

// The simulator's height and the lookup-table file names are read from the cache, as in the set.
constexpr std::array<DispatchRow, kBayerDispatchRowCount> bayerDispatchRows = join(
    rows::acquisitionStatusDispatch, rows::cameraSimulatorSizeDispatch, rows::cachedSimulatorHeightDispatch,
    rows::cameraSimulatorTimingDispatch, rows::lutPropertiesDispatch, rows::colourLutValueDispatch,
    rows::lutFilesProcessingDispatch, rows::bayerWhiteBalanceDispatch, rows::eightOutputTriggerDispatch);

// Unlike the two lists above this one is not constexpr, so it is built during static
// initialisation. bayerImagePathTables below reads it, which works because both are defined in
// this file in this order.
const std::array<ConfigKeyRow, kBayerConfigKeyCount> bayerConfigKeys = join(
    rows::imageAndSimulatorKeys, rows::requestedPixelFrequencyKeys, rows::simulatorRateKeys,
    rows::processingLookupTableKeys, rows::bayerWhiteBalanceKeys, rows::triggerKeys, rows::generator23Keys,
    rows::cameraOutputKeys, rows::output23Keys, rows::output47Keys, rows::outputStatsKeys);

// No closing calls: the Bayer image path has no shading to apply.
const ImagePathTables bayerImagePathTables = [] {
    // Value-initialised, so configurationClosing and every other field not set here stay empty.
    ImagePathTables t{};
    t.parameters = bayerParameterRegistry;
    t.dispatch = bayerDispatchRows;
    t.configKeys = bayerConfigKeys;
    return t;
}();

}  // namespace tarv::kit::single_camera_area
