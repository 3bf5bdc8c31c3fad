// The tables of the set's Bayer applets (Kalmirot, Lunderac): one Bayer camera whose image path has white
// balance and three colour lookup tables in place of the gray shading path's noise filter, gray table and
// shading correction. Every other row is the set's (tables.h): the registry, dispatch rows, tree, cache,
// defaults, configuration keys and enumerations below differ from the set's only by those rows, and the
// trigger's defaults are the set's own 46 calls.
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/bayer_colour.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/single_camera_area/tables.h"

namespace tarv::kit::single_camera_area {

// FG_FORMAT of the Bayer applets: colour output of 24, 30 and 48 bits.
extern const EnumerationEntry bayerColourFormatEntries[3];

// ---- register groups of the Bayer image path, in slot order; an applet joins them with its own rows ------
// clang-format off
// The colour tables (instance = colour: red, green, blue) and the BayerInit registers of the white-balance
// stage (instance 0) and the Bayer stage (instance 1).
inline constexpr RegisterRow bayerColourTableRegisters[] = {
    {"Device1_Process0_LookupTable_R_LUTcontent", R::LutContent, 0, 0, U::Written},  // 7
    {"Device1_Process0_LookupTable_G_LUTcontent", R::LutContent, 0, 1, U::Written},  // 8
    {"Device1_Process0_LookupTable_B_LUTcontent", R::LutContent, 0, 2, U::Written},  // 9
    {"Device1_Process0_Bayer_White_BayerInit", R::BayerInit, 0, 0, U::Written},  // 10
    {"Device1_Process0_Bayer_Bayer_BayerInit", R::BayerInit, 0, 1, U::Written},  // 11
};

// The two DRAM buffers' lengths (instance = buffer), x then y.
inline constexpr RegisterRow dramBufferXLengthRegisters[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", R::RoiWidth, 0, 0, U::Written},
    {"Device1_Process0_Buffer_0_DRAM_A_1_XLength", R::RoiWidth, 0, 1, U::Written},
};
inline constexpr RegisterRow dramBufferYLengthRegisters[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", R::RoiHeight, 0, 0, U::Written},
    {"Device1_Process0_Buffer_0_DRAM_A_1_YLength", R::RoiHeight, 0, 1, U::Written},
};

// The two DRAM buffers' offsets, x then y.
inline constexpr RegisterRow dramBufferXOffsetRegisters[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", R::RoiXOffset, 0, 0, U::Written},
    {"Device1_Process0_Buffer_0_DRAM_A_1_XOffset", R::RoiXOffset, 0, 1, U::Written},
};
inline constexpr RegisterRow dramBufferYOffsetRegisters[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_YOffset", R::RoiYOffset, 0, 0, U::Written},
    {"Device1_Process0_Buffer_0_DRAM_A_1_YOffset", R::RoiYOffset, 0, 1, U::Written},
};

// The buffers' overflow flag and fill levels, and the output format's select.
inline constexpr RegisterRow bufferStatusFormatSelectRegisters[] = {
    {"Device1_Process0_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0, U::Read},
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", R::BufferFillLevel, 0, 0, U::Read},
    {"Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", R::BufferFillLevel, 0, 1, U::Read},
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 0, 0, U::Written},
};

// The colour output format's three trash switches (instances 1 to 3: 16, 8 and 10 bits), then the bit
// alignment.
inline constexpr RegisterRow colourTrashAlignmentRegisters[] = {
    {"Device1_Process0_OutputFormat_VirtualTrash16Bit_EnableTrash_Value", R::OutputFormatSelect, 0, 1, U::Written},
    {"Device1_Process0_OutputFormat_VirtualTrash8Bit_EnableTrash_Value", R::OutputFormatSelect, 0, 2, U::Written},
    {"Device1_Process0_OutputFormat_VirtualTrash10Bit_EnableTrash_Value", R::OutputFormatSelect, 0, 3, U::Written},
    {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", R::OutputBitAlignment, 0, 0, U::Written},
};

inline constexpr auto dramBufferLengthRegisters = join(dramBufferXLengthRegisters, dramBufferYLengthRegisters);
inline constexpr auto dramBufferOffsetRegisters = join(dramBufferXOffsetRegisters, dramBufferYOffsetRegisters);
// The buffers' overflow flag and fill levels, and the colour output format: the select and its three
// trash switches, then the bit alignment.
inline constexpr auto bufferStatusColourOutputRegisters =
    join(bufferStatusFormatSelectRegisters, colourTrashAlignmentRegisters);

// The white-balance coefficients (instance = colour: red 0, green 1, blue 2), listed green, red, blue.
inline constexpr RegisterRow bayerWhiteBalanceRegisters[] = {
    {"Device1_Process0_Bayer_White_GreenCoefficient", R::WhiteBalanceCoefficient, 0, 1, U::Written},
    {"Device1_Process0_Bayer_White_RedCoefficient", R::WhiteBalanceCoefficient, 0, 0, U::Written},
    {"Device1_Process0_Bayer_White_BlueCoefficient", R::WhiteBalanceCoefficient, 0, 2, U::Written},
};
// clang-format on

// Slots 1 to 53 of every Bayer applet, after its pixel-depth switch: the simulator's size registers, the
// colour tables and BayerInit registers, the set's trigger section and the board status.
inline constexpr auto bayerCameraPathRegisters =
    join(rows::process0SimulatorSizeRegisters, bayerColourTableRegisters, triggerCameraRegisters,
         rows::appletBoardStatusRegisters);

// The list after the DRAM buffers' geometry: buffer status and colour output format, the set's simulator
// pattern and image selector, white balance and the set's trigger block.
inline constexpr auto bayerStatusToTriggerRegisters =
    join(bufferStatusColourOutputRegisters, simulatorSelectorRegisters, bayerWhiteBalanceRegisters,
         triggerBlockRegisters);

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
