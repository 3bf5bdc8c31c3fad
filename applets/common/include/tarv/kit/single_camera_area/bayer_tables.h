// The tables of the set's Bayer applets (Kalmirot, Lunderac): one Bayer camera whose image path has white
// balance and three colour lookup tables in place of the gray shading path's noise filter, gray table and
// shading correction. Every other row is the set's (tables.h): the registry, dispatch rows, tree, cache,
// defaults, configuration keys and enumerations below differ from the set's only by those rows, and the
// trigger's defaults are the set's own 46 calls.
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/cache.h"
#include "tarv/kit/rows/defaults.h"
#include "tarv/kit/single_camera_area/tables.h"

namespace tarv::kit::single_camera_area {

// The set's registry without FG_NOISEFILTER, FG_LUT_VALUE and the eight shading names, with the three
// colour tables after the table's properties and the white balance (green, red, blue) after the processing
// values.
constexpr int kBayerParameterCount = 135;
extern const std::array<ParameterRow, kBayerParameterCount> bayerParameterRegistry;

// The set's ids without the noise filter, the gray table and shading, with the six colour ids.
constexpr int kBayerDispatchRowCount = 136;
extern const std::array<DispatchRow, kBayerDispatchRowCount> bayerDispatchRows;

// The set's keys without FG_NOISEFILTER and shading, with the white balance after FG_PROCESSING_INVERT; no
// closing call. The colour tables' contents are neither saved nor loaded.
constexpr int kBayerConfigKeyCount = 80;
extern const std::array<ConfigKeyRow, kBayerConfigKeyCount> bayerConfigKeys;

// The registry, dispatch rows and configuration keys above, for Applet::imagePath.
extern const ImagePathTables bayerImagePathTables;

// The set's enumeration tables without the shading gain-correction modes, the applet's Bayer formats first;
// its colour formats stay where the set's output format finds FG_FORMAT's list (bit alignment before them).
constexpr int kBayerEnumerationTableCount = kEnumerationTableCount - 1;
constexpr std::array<EnumerationTable, kBayerEnumerationTableCount> bayerEnumerationTables(
    EnumerationTable pixelFormats, EnumerationTable formats) {
    const std::array<EnumerationTable, kEnumerationTableCount> set = enumerationTables(pixelFormats, formats);
    std::array<EnumerationTable, kBayerEnumerationTableCount> out{};
    std::size_t n = 0;
    for (std::size_t t = 0; t < set.size(); ++t) {
        if (t != kGainCorrectionModeTable) out[n++] = set[t];
    }
    out[kFormatTable] = formats;
    out[kFormatTable - 1] = bitAlignmentEntries;
    return out;
}

// The tree of port 0: the set's categories with "White Balance" in place of "Shading Correction" and
// "Noise Filter", three colour tables of 2^bits entries, gains up to 2^bits; 128 nodes.
constexpr int kBayerTreeNodeCount = 128;
constexpr std::array<TreeRow, kBayerTreeNodeCount> bayerTreeRows(const ImagePathLimits& limits) {
    const std::int32_t lutEntries = limits.levelMax + 1;
    return join(coaXPressRoiTree(limits), triggerOverflowSelectorTree, rows::bayerWhiteBalanceTree,
                rows::lutPropertiesTree, rows::colourLutValueTree(lutEntries),
                rows::lutFilesProcessingTreeWithGainMax(lutEntries), outputToMiscellaneousTree(limits));
}

// The cache start values: the applet's first pixel format, 24-bit colour out, three tables of zeros,
// unity white balance.
constexpr int kBayerCacheRowCount = 88;
constexpr std::array<CacheRow, kBayerCacheRowCount> bayerCacheStartValues(std::int32_t pixelFormat,
                                                                          std::int32_t lutEntries) {
    using F = CacheForm;
    const CacheRow pixelFormatRow[] = {{fg::FG_PIXELFORMAT, F::Int32, 1, static_cast<double>(pixelFormat)}};
    const CacheRow formatAlignment[] = {
        {fg::FG_FORMAT, F::Int32, 1, 2},  // FG_COL24
        {fg::FG_BITALIGNMENT, F::Int32, 1, 1},
    };
    return join(pixelFormatRow, rows::acquisitionCache, formatAlignment,
                rows::cameraSimulatorImageSelectCache, rows::colourLutTypeValuesCache(lutEntries),
                rows::lutFilesProcessingCache, rows::bayerWhiteBalanceCache, rows::eightOutputTriggerCache);
}

// The defaults routine's 67 calls: steps 1 to 21 the Bayer image path (the pixel format, the acquisition,
// FG_COL24, the simulator, the processing curve and unity white balance), then the set's 46 trigger calls.
constexpr std::array<DefaultRow, kDefaultRowCount> bayerDefaultRows(std::int32_t pixelFormat) {
    const DefaultRow pixelFormatRow[] = {intDefault(fg::FG_PIXELFORMAT, pixelFormat)};
    const DefaultRow format[] = {intDefault(fg::FG_FORMAT, 2)};  // FG_COL24
    return join(pixelFormatRow, rows::acquisitionDefaults, format, rows::simulatorDefaults,
                rows::bayerColourDefaults, eightOutputTriggerDefaults);
}

}  // namespace tarv::kit::single_camera_area
