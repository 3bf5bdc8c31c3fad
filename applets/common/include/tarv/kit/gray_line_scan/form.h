// The form of a gray line-scan applet: what the applets of the set build differently beside their identity
// (register list, the width grid and buffers, the camera's formats, the gray table and the camera
// simulator). An applet without a form of its own takes the two-camera 12-bit form (twoCameraForm()).
#pragma once

#include <cstdint>

#include "tarv/kit/components/camera_simulator.h"
#include "tarv/kit/components/lookup_table.h"
#include "tarv/kit/components/output_format.h"
#include "tarv/kit/gray_line_scan/tables.h"
#include "tarv/kit/tables.h"

namespace tarv::kit::gray_line_scan {

struct Form {
    Table<RegisterRow> registers{};  // slot k for row k
    std::int32_t pixelStep = 0;      // of the width and the X offset
    std::uint32_t dramBuffers = 0;   // of a port: each takes the region, the fill level is the fullest one's
    std::uint32_t mirrorMemories = 0;  // of a port's line mirror
    std::int32_t pixelDepth = 0;       // reported by the status values
    // The camera's pixel formats and the output formats, which the tree and Info offer too.
    const OutputFormatConfig* outputFormat = nullptr;
    // One gray table per port; the tree's table node and largest gain and the cached table follow it.
    const LookupTableConfig* lookupTable = nullptr;
    const CameraSimulatorConfig* simulator = nullptr;
};

// Two cameras; Mono8, Mono10 and Mono12 in through the 12-bit selector (0, 1, 2); gray 16, 8, 10 and 12 bits
// out through the output-format select (0, 1, 2, 3), the bit alignment written as it is; one 4096-entry
// 12-bit table per port; lines in steps of 16 into two DRAM buffers, a line mirror of four memories of
// width / 16 words; a simulator of 12 pixels per 8 ns clock (1.5e9 pixels per second, 1500 MHz).
const Form& twoCameraForm();

// A port's tree for the form and the smallest width: the camera's and output's formats, the width grid and
// the table's entries, largest entry and largest gain.
TreeForm treeForm(const Form& form, std::int32_t minimumWidth);

}  // namespace tarv::kit::gray_line_scan
