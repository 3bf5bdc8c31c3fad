// The tables of the gray line-scan applets: gray line-scan CoaXPress cameras (Mono8, or Mono8, Mono10 and
// Mono12 in; 8-bit gray, or 8-, 10-, 12- and 16-bit gray out), the line-scan trigger, one gray lookup table
// per port and two DRAM buffers per port. The registry, dispatch, defaults and configuration keys are the
// same for every applet of the set; the register list, the tree's pixel and output formats, the table's
// width and the width grid are the applet's form's (definition.h). The two-camera 12-bit form's register
// list is here.
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/line_scan_enumerations.h"
#include "tarv/kit/rows/line_scan_trigger.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/output_format.h"
#include "tarv/kit/rows/region_of_interest.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit::gray_line_scan {

// clang-format off
// Process0's one gray lookup table.
inline constexpr RegisterRow process0GrayLutRegisters[] = {
    {"Device1_Process0_LookupTable_LookupTable_LUTcontent", RegisterRole::LutContent, 0, 0, RegisterUse::Written},
};

// The two DRAM buffers (DRAM_A_0 and DRAM_A_1, instance = buffer) and the line mirror of four memories
// (instance = memory) of Process0 and Process1: line lengths, memories and address generator, frame
// heights, X offsets, then the overflow flag and the fill levels.
inline constexpr RegisterRow twoCameraBufferMirrorRegisters[] = {
    {"Device1_Process0_Buffer_0_DRAM_A_0_XLength", RegisterRole::RoiWidth, 0, 0, RegisterUse::Written},
    {"Device1_Process0_Buffer_0_DRAM_A_1_XLength", RegisterRole::RoiWidth, 0, 1, RegisterUse::Written},
    {"Device1_Process0_LineMirrorX_Memory_Mem0_XLength", RegisterRole::LineMirrorMemoryLength, 0, 0, RegisterUse::Written},
    {"Device1_Process0_LineMirrorX_Memory_Mem1_XLength", RegisterRole::LineMirrorMemoryLength, 0, 1, RegisterUse::Written},
    {"Device1_Process0_LineMirrorX_Memory_Mem2_XLength", RegisterRole::LineMirrorMemoryLength, 0, 2, RegisterUse::Written},
    {"Device1_Process0_LineMirrorX_Memory_Mem3_XLength", RegisterRole::LineMirrorMemoryLength, 0, 3, RegisterUse::Written},
    {"Device1_Process0_LineMirrorX_AddrGen_LineWidthMinus1_Value", RegisterRole::LineMirrorWidthMinus1, 0, 0, RegisterUse::Written},
    {"Device1_Process1_Buffer_0_DRAM_A_0_XLength", RegisterRole::RoiWidth, 1, 0, RegisterUse::Written},
    {"Device1_Process1_Buffer_0_DRAM_A_1_XLength", RegisterRole::RoiWidth, 1, 1, RegisterUse::Written},
    {"Device1_Process1_LineMirrorX_Memory_Mem0_XLength", RegisterRole::LineMirrorMemoryLength, 1, 0, RegisterUse::Written},
    {"Device1_Process1_LineMirrorX_Memory_Mem1_XLength", RegisterRole::LineMirrorMemoryLength, 1, 1, RegisterUse::Written},
    {"Device1_Process1_LineMirrorX_Memory_Mem2_XLength", RegisterRole::LineMirrorMemoryLength, 1, 2, RegisterUse::Written},
    {"Device1_Process1_LineMirrorX_Memory_Mem3_XLength", RegisterRole::LineMirrorMemoryLength, 1, 3, RegisterUse::Written},
    {"Device1_Process1_LineMirrorX_AddrGen_LineWidthMinus1_Value", RegisterRole::LineMirrorWidthMinus1, 1, 0, RegisterUse::Written},
    {"Device1_Process0_Buffer_0_DRAM_A_0_YLength", RegisterRole::RoiHeight, 0, 0, RegisterUse::Written},
    {"Device1_Process0_Buffer_0_DRAM_A_1_YLength", RegisterRole::RoiHeight, 0, 1, RegisterUse::Written},
    {"Device1_Process1_Buffer_0_DRAM_A_0_YLength", RegisterRole::RoiHeight, 1, 0, RegisterUse::Written},
    {"Device1_Process1_Buffer_0_DRAM_A_1_YLength", RegisterRole::RoiHeight, 1, 1, RegisterUse::Written},
    {"Device1_Process0_Buffer_0_DRAM_A_0_XOffset", RegisterRole::RoiXOffset, 0, 0, RegisterUse::Written},
    {"Device1_Process0_Buffer_0_DRAM_A_1_XOffset", RegisterRole::RoiXOffset, 0, 1, RegisterUse::Written},
    {"Device1_Process1_Buffer_0_DRAM_A_0_XOffset", RegisterRole::RoiXOffset, 1, 0, RegisterUse::Written},
    {"Device1_Process1_Buffer_0_DRAM_A_1_XOffset", RegisterRole::RoiXOffset, 1, 1, RegisterUse::Written},
    {"Device1_Process0_Overflow_OverflowOccurred", RegisterRole::OverflowOccurred, 0, 0, RegisterUse::Read},
    {"Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", RegisterRole::BufferFillLevel, 0, 0, RegisterUse::Read},
    {"Device1_Process0_Buffer_0_DRAM_A_1_FillLevel", RegisterRole::BufferFillLevel, 0, 1, RegisterUse::Read},
    {"Device1_Process1_Overflow_OverflowOccurred", RegisterRole::OverflowOccurred, 1, 0, RegisterUse::Read},
    {"Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", RegisterRole::BufferFillLevel, 1, 0, RegisterUse::Read},
    {"Device1_Process1_Buffer_0_DRAM_A_1_FillLevel", RegisterRole::BufferFillLevel, 1, 1, RegisterUse::Read},
};
// clang-format on

// The two-camera 12-bit form: slot k is row k. The SDK resolves the names in this order at start-up, and
// that order is observable.
constexpr int kRegisterCount = 154;
extern const std::array<RegisterRow, kRegisterCount> registerList;

// Row i is parameter index i. Descriptions are the same on both ports.
constexpr int kParameterCount = 99;
extern const std::array<ParameterRow, kParameterCount> parameterRegistry;

// The state before the defaults run, and the state when start-up skips them: Mono8 in, 8-bit gray out, a
// gray table of `lutEntries` entries; the camera simulator starts in speed mode 1.
constexpr int kCacheRowCount = 63;
constexpr std::array<CacheRow, kCacheRowCount> cacheRows(std::int32_t lutEntries) {
    using F = CacheForm;
    // clang-format off
    const CacheRow pixelFormat[] = {
        {fg::FG_PIXELFORMAT, F::Int32, 1, 257},
    };
    const CacheRow formatAlignment[] = {
        {fg::FG_FORMAT, F::Int32, 1, 3},
        {fg::FG_BITALIGNMENT, F::Int32, 1, 1},
    };
    const CacheRow lut[] = {
        {fg::FG_LUT_TYPE, F::Int32, 1, 3},
        {fg::FG_LUT_VALUE, F::UInt32Array, lutEntries, 0},
    };
    // clang-format on
    return join(pixelFormat, rows::triggerPacketTimeoutCache, rows::imageSelectorCache, rows::roiCache,
                formatAlignment, rows::cameraSimulatorCache(1), lut, rows::lutFilesProcessingCache,
                rows::lineScanTriggerCache);
}

// One row per id, the same on both ports.
constexpr int kDispatchRowCount = 100;
extern const std::array<DispatchRow, kDispatchRowCount> dispatchRows;

// The defaults routine's calls of a port, in order.
constexpr int kDefaultRowCount = 48;
extern const std::array<DefaultRow, kDefaultRowCount> defaultRows;

// The keys of a port section of a configuration file.
constexpr int kConfigKeyCount = 63;
extern const std::array<ConfigKeyRow, kConfigKeyCount> configKeys;

// FG_FORMAT of the two-camera 12-bit form: gray output of 8, 10, 12 and 16 bits (its pixel formats are the
// kit's pixelFormatMonoEntries).
extern const EnumerationEntry grayOutputFormatEntries[4];

// Every table whose FG names Info answers by value, in the two-camera 12-bit form; a form's own are
// lineScanEnumerationTables of its pixel formats and output formats.
constexpr int kEnumerationTableCount = 22;
extern const std::array<EnumerationTable, kEnumerationTableCount> enumerationTables;

// What a port's tree takes from its applet: the camera's pixel formats, the output formats, the width grid
// and the gray table (entries, largest entry, largest processing gain).
struct TreeForm {
    EnumerationTable pixelFormats;
    EnumerationTable formats;
    std::int32_t minimumWidth;
    std::int32_t pixelStep;
    std::int32_t lutEntries;
    std::int32_t lutMax;
    double gainMax;
};

// The tree of a port, whose width starts at the smallest width and whose X offset can go as far as that
// width leaves of a line; width and X offset move on the form's grid.
constexpr int kTreeNodeCount = 92;
constexpr std::array<TreeRow, kTreeNodeCount> treeRows(const TreeForm& form) {
    using namespace rows;
    // clang-format off
    const TreeRow lutValue[] = {
        intArrayNode("Lookup Table", "LUT Values", fg::FG_LUT_VALUE, form.lutEntries, 0, form.lutMax, 1, 7, 1, ""),
    };
    const TreeRow outputFormat[] = {
        enumNode("Output Format", "Output Format", fg::FG_FORMAT, form.formats, 3, 1, ""),
    };
    // clang-format on
    return join(cameraRegionTree(form.pixelFormats, lineRegion(form.minimumWidth, form.pixelStep, 8)),
                lineScanTriggerTree, overflowImageSelectorTree,
                lutPropertiesTreeUnder("Lookup Table > Applet Properties"), lutValue,
                lutFilesProcessingTreeWithGainMax(form.gainMax), outputFormat, outputAlignmentTree,
                cameraSimulatorTree, cameraSimulatorPartsTree, miscellaneousTree);
}

}  // namespace tarv::kit::gray_line_scan
