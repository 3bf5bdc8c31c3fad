// The rows the multi-camera area-scan applets (several CoaXPress cameras, one processing path each) share,
// kept once: the image head of their cache and defaults (pixel format, acquisition, output format and
// alignment, simulator and image selector), their dispatch head, the camera and region rows of their tree
// and the trigger tables of their enumerations. Each applet joins them with its image path and trigger.
#pragma once

#include <array>
#include <cstdint>

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/shared_enumerations.h"
#include "tarv/kit/tables.h"

namespace tarv::kit::multi_camera_area {

// Start values of the image head: the applet's pixel format, the acquisition values, its output format
// with left-aligned bits, the simulator and the image selector.
constexpr auto imageCache(std::int32_t pixelFormat, std::int32_t format) {
    using F = CacheForm;
    const CacheRow pixelFormatRow[] = {{fg::FG_PIXELFORMAT, F::Int32, 1, static_cast<double>(pixelFormat)}};
    const CacheRow formatAlignment[] = {
        {fg::FG_FORMAT, F::Int32, 1, static_cast<double>(format)},
        {fg::FG_BITALIGNMENT, F::Int32, 1, 1},
    };
    return join(pixelFormatRow, rows::acquisitionCache, formatAlignment,
                rows::cameraSimulatorImageSelectCache);
}

// The defaults' image head: the applet's pixel format, the acquisition defaults, its output format, then
// left-aligned bits, the simulator off in frame-rate mode and every image taken.
constexpr auto imageDefaults(std::int32_t pixelFormat, std::int32_t format) {
    const DefaultRow pixelFormatRow[] = {intDefault(fg::FG_PIXELFORMAT, pixelFormat)};
    const DefaultRow formatRow[] = {intDefault(fg::FG_FORMAT, format)};
    return join(pixelFormatRow, rows::acquisitionDefaults, formatRow, rows::simulatorDefaults);
}

// The dispatch head: acquisition, identity and status rows, the simulator's size (its height through its
// handler) and timing.
inline constexpr auto acquisitionSimulatorDispatch =
    join(rows::acquisitionStatusDispatch, rows::cameraSimulatorSizeDispatch, rows::simulatorHeightDispatch,
         rows::cameraSimulatorTimingDispatch);

// The smallest region of an applet's cameras, kept once: its tree rows (cameraRoiTree) and its region
// (multi_camera_area::regionOfInterest) read it.
struct SmallestRegion {
    std::int32_t width;
    std::int32_t height;
};

// The camera's rows of the tree: the applet's pixel formats, the trigger packet mode and a region from
// the smallest width and height (width and x offset in steps of 16, the x offset up to where the
// narrowest region still fits the 16384-pixel line); access 3: read-write without bit 2.
constexpr std::array<TreeRow, 6> cameraRoiTree(EnumerationTable pixelFormats, SmallestRegion smallest) {
    return rows::cameraRegionTree(pixelFormats, rows::lineRegion(smallest.width, 16, smallest.height));
}

// The trigger's tables of an applet with four pulse-form generators, after its pixel format and packet
// mode: input source and polarity, busy flag, apply, on/off, output sources, yes/no, generators and the
// area trigger mode.
inline constexpr EnumerationTable fourGeneratorTriggerEnumerations[] = {
    triggerInSourceEntries, triggerInPolarityEntries,         busyFlagEntries, applyEntries,
    onOffEntries,           fourGeneratorOutputSourceEntries, yesNoEntries,    fourPulseGeneratorEntries,
    areaTriggerModeEntries,
};

}  // namespace tarv::kit::multi_camera_area
