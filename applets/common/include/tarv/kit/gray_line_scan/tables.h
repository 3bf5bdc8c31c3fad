// The tables of the gray line-scan applets: two gray 12-bit line-scan cameras (Mono8, Mono10 and Mono12 in;
// 8-, 10-, 12- and 16-bit gray out), the line-scan trigger, one 4096-entry lookup table per port and two DRAM
// buffers per port. The applets that run on them differ only in their identity and in the smallest width
// (definition.h), which the tree's width and X-offset nodes take.
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/line_scan_enumerations.h"
#include "tarv/kit/rows/line_scan_trigger.h"
#include "tarv/kit/rows/tree.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit::gray_line_scan {

constexpr int kPortCount = 2;

// The step of a port's width and X offset.
constexpr std::int32_t kPixelStep = 16;

// Slot k is row k. The SDK resolves the names in this order at start-up, and that order is observable.
constexpr int kRegisterCount = 154;
extern const std::array<RegisterRow, kRegisterCount> registerList;

// Row i is parameter index i. Descriptions are the same on both ports.
constexpr int kParameterCount = 99;
extern const std::array<ParameterRow, kParameterCount> parameterRegistry;

constexpr int kCacheRowCount = 63;
extern const std::array<CacheRow, kCacheRowCount> cacheStartValues;

// One row per id, the same on both ports.
constexpr int kDispatchRowCount = 100;
extern const std::array<DispatchRow, kDispatchRowCount> dispatchRows;

// The defaults routine's calls of a port, in order.
constexpr int kDefaultRowCount = 48;
extern const std::array<DefaultRow, kDefaultRowCount> defaultRows;

// The keys of a port section of a configuration file.
constexpr int kConfigKeyCount = 63;
extern const std::array<ConfigKeyRow, kConfigKeyCount> configKeys;

// FG_PIXELFORMAT: Mono8, Mono10, Mono12 (the kit's pixelFormatMonoEntries). FG_FORMAT: gray output of
// 8, 10, 12 and 16 bits.
extern const EnumerationEntry grayOutputFormatEntries[4];

// Every table whose FG names Info answers by value.
constexpr int kEnumerationTableCount = 22;
extern const std::array<EnumerationTable, kEnumerationTableCount> enumerationTables;

// The tree of a port, whose width starts at the smallest width and whose X offset can go as far as that
// width leaves of a line; width and X offset move in steps of 16 pixels.
constexpr int kTreeNodeCount = 92;
constexpr std::array<TreeRow, kTreeNodeCount> treeRows(std::int32_t minimumWidth) {
    using namespace rows;
    // clang-format off
    const TreeRow lutValue[] = {
        intArrayNode("Lookup Table", "LUT Values", fg::FG_LUT_VALUE, 4096, 0, 4095, 1, 7, 1, ""),
    };
    const TreeRow outputFormat[] = {
        enumNode("Output Format", "Output Format", fg::FG_FORMAT, grayOutputFormatEntries, 3, 1, ""),
    };
    // clang-format on
    return join(lineScanCameraAndRoiTree(pixelFormatMonoEntries, minimumWidth, kPixelStep),
                lineScanTriggerTree, overflowImageSelectorTree,
                lutPropertiesTreeUnder("Lookup Table > Applet Properties"), lutValue,
                lutFilesProcessingTreeWithGainMax(4096.0), outputFormat, outputAlignmentTree,
                cameraSimulatorTree, lineScanSimulatorPartsTree, miscellaneousTree);
}

}  // namespace tarv::kit::gray_line_scan
