// The tables of the RGB line-scan applets: RGB line-scan CoaXPress cameras with 8 bits per colour component
// (RGB8 in, 24-bit colour out), white balance, three colour lookup tables per port and the line-scan
// trigger. Every port has the same rows. The applets that run on them differ in their register lists,
// their identity and ports, and in the width grid that the tree's width and X-offset nodes take
// (definition.h).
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
#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"
#include "tarv/kit/tables_configuration.h"

namespace tarv::kit::rgb_line_scan {

// Register-list rows of the set, joined into each applet's own list in its slot order. Instance of a
// lookup table or a white-balance coefficient = colour (0 red, 1 green, 2 blue).
// clang-format off
inline constexpr RegisterRow process0ColourLutRegisters[] = {
    {"Device1_Process0_LookupTable_R_LUTcontent", RegisterRole::LutContent, 0, 0, RegisterUse::Written},
    {"Device1_Process0_LookupTable_G_LUTcontent", RegisterRole::LutContent, 0, 1, RegisterUse::Written},
    {"Device1_Process0_LookupTable_B_LUTcontent", RegisterRole::LutContent, 0, 2, RegisterUse::Written},
};

inline constexpr RegisterRow process1ColourLutRegisters[] = {
    {"Device1_Process1_LookupTable_R_LUTcontent", RegisterRole::LutContent, 1, 0, RegisterUse::Written},
    {"Device1_Process1_LookupTable_G_LUTcontent", RegisterRole::LutContent, 1, 1, RegisterUse::Written},
    {"Device1_Process1_LookupTable_B_LUTcontent", RegisterRole::LutContent, 1, 2, RegisterUse::Written},
};

// The white-balance coefficients, red, blue and green, Process0 then Process1 in each pair.
inline constexpr RegisterRow twoCameraWhiteBalanceRegisters[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", RegisterRole::WhiteBalanceCoefficient, 0, 0, RegisterUse::Written},
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", RegisterRole::WhiteBalanceCoefficient, 1, 0, RegisterUse::Written},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", RegisterRole::WhiteBalanceCoefficient, 0, 2, RegisterUse::Written},
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", RegisterRole::WhiteBalanceCoefficient, 1, 2, RegisterUse::Written},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", RegisterRole::WhiteBalanceCoefficient, 0, 1, RegisterUse::Written},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", RegisterRole::WhiteBalanceCoefficient, 1, 1, RegisterUse::Written},
};
// clang-format on

// Row i is parameter index i. Descriptions are the same on every port.
constexpr int kParameterCount = 104;
extern const std::array<ParameterRow, kParameterCount> parameterRegistry;

constexpr int kCacheRowCount = 68;
extern const std::array<CacheRow, kCacheRowCount> cacheStartValues;

// One row per id, the same on every port.
constexpr int kDispatchRowCount = 105;
extern const std::array<DispatchRow, kDispatchRowCount> dispatchRows;

// The defaults routine's calls of a port, in order.
constexpr int kDefaultRowCount = 51;
extern const std::array<DefaultRow, kDefaultRowCount> defaultRows;

// The keys of a port section of a configuration file, in file order.
constexpr int kConfigKeyCount = 66;
extern const std::array<ConfigKeyRow, kConfigKeyCount> configKeys;

// FG_PIXELFORMAT: the cameras deliver 8-bit RGB.
extern const EnumerationEntry pixelFormatRgb8Entries[1];

// Every table whose FG names Info answers by value.
constexpr int kEnumerationTableCount = 22;
extern const std::array<EnumerationTable, kEnumerationTableCount> enumerationTables;

// The tree of a port. The width starts at the smallest width and moves in steps of `step` pixels, as does
// the X offset, which can go as far as the smallest width leaves of a line.
constexpr int kTreeNodeCount = 97;
constexpr std::array<TreeRow, kTreeNodeCount> treeRows(std::int32_t minimumWidth, std::int32_t step) {
    using namespace rows;
    // clang-format off
    // The white-balance gains hold ten fraction bits.
    const TreeRow whiteBalance[] = {
        doubleNode("White Balance", "Red Gain", fg::FG_SCALINGFACTOR_RED, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
        doubleNode("White Balance", "Blue Gain", fg::FG_SCALINGFACTOR_BLUE, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
        doubleNode("White Balance", "Green Gain", fg::FG_SCALINGFACTOR_GREEN, 0.0, 3.9990234375, 0.0009765625, 7, 1, ""),
    };
    const TreeRow lutValues[] = {
        intArrayNode("Lookup Table", "Red LUT Values", fg::FG_LUT_VALUE_RED, 256, 0, 255, 1, 7, 1, ""),
        intArrayNode("Lookup Table", "Green LUT Values", fg::FG_LUT_VALUE_GREEN, 256, 0, 255, 1, 7, 1, ""),
        intArrayNode("Lookup Table", "Blue LUT Values", fg::FG_LUT_VALUE_BLUE, 256, 0, 255, 1, 7, 1, ""),
    };
    const TreeRow outputFormat[] = {
        enumNode("Output Format", "Output Format", fg::FG_FORMAT, colorFormatEntries, 3, 1, ""),
    };
    // clang-format on
    // Root categories in creation order: the camera and its region, then the line-scan trigger block, then
    // the image path and the status values.
    return join(cameraRegionTree(pixelFormatRgb8Entries, lineRegion(minimumWidth, step, 8)),
                lineScanTriggerTree, overflowImageSelectorTree, whiteBalance,
                lutPropertiesTreeUnder("Lookup Table > Applet Properties"), lutValues, lutFilesProcessingTree,
                outputFormat, outputAlignmentTree, cameraSimulatorTree, cameraSimulatorPartsTree,
                miscellaneousTree);
}

}  // namespace tarv::kit::rgb_line_scan
