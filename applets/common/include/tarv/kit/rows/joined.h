// Groups that join the rows of several features (rows/<feature>.h) in the order the applets list them, so
// an applet's table is one join of these and its own rows; the register layout of the two-camera area-scan
// applets, and the rows of one port of a group that lists several ports' rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/area_trigger.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/line_scan_trigger.h"
#include "tarv/kit/rows/lookup_table.h"
#include "tarv/kit/rows/noise_filter.h"
#include "tarv/kit/rows/output_format.h"
#include "tarv/kit/rows/region_of_interest.h"
#include "tarv/kit/rows/shading.h"
#include "tarv/kit/tables.h"

namespace tarv::kit::rows {

using V = ValueForm;
using R = DispatchRoute;
using O = Operation;

// clang-format off
// The output statistics, the missing-frame response and the description query.
inline constexpr auto outputStatisticsDispatch = join(outputStatisticsMissingFrameDispatch, descriptionQueryDispatch);

// The trigger of an applet with four pulse-form generators and four outputs, and the description query.
inline constexpr auto fourGeneratorTriggerDispatch = join(triggerInputDispatch, triggerInputMinMaxDispatch, sequencerGenerators01Dispatch, pulseFormGenerators23Dispatch, outputs01Dispatch, outputs23Dispatch, outputStatisticsDispatch);

// The trigger of an applet with four pulse-form generators and eight outputs, and the description query.
inline constexpr auto eightOutputTriggerDispatch = join(triggerInputDispatch, triggerInputMinMaxDispatch, sequencerGenerators01Dispatch, pulseFormGenerators23Dispatch, outputs01Dispatch, outputs23Dispatch, outputs47Dispatch, outputStatisticsDispatch);

// Region of interest, buffer and output format.
inline constexpr auto roiBufferOutputDispatch = join(regionDispatch, bufferStatusDispatch, outputFormatDispatch);

// Region of interest and buffer.
inline constexpr auto roiBufferParameters = join(regionParameters, bufferStatusParameters);

// The buffer's fill level and overflow, and the image selector.
inline constexpr auto overflowImageSelectorTree = join(bufferStatusTree, imageSelectorTree);

// The gray shading applets' image path after the simulator: the noise filter off, the processing table,
// shading off with its settings applied.
inline constexpr auto shadingImagePathDefaults = join(noiseFilterDefaults, processingLutDefaults, shadingDefaults);

// The processing curve, then the line-scan trigger: grabber-controlled lines of 200 us with 19 us of
// exposure, the shaft encoder off, free-run images with flash, 112 ns of debounce on both inputs, and
// both digital outputs high.
inline constexpr auto lineScanLookupTriggerDefaults = join(processingLutDefaults, lineScanTriggerDefaults);

// Output format and camera simulator.
inline constexpr auto outputSimulatorParameters = join(outputFormatParameters, cameraSimulatorParameters);

// Acquisition, identity, board monitors, the SDK's own values, region of interest, buffer, output format,
// camera simulator and image selector.
inline constexpr auto acquisitionStatusParameters = join(identityStatusParameters, roiBufferParameters, outputSimulatorParameters, imageSelectorParameters);

// Acquisition, identity, board monitors, the SDK's own values, region of interest, buffer and output format.
inline constexpr auto acquisitionStatusDispatch = join(identityStatusDispatch, roiBufferOutputDispatch);

// The camera simulator from its frame gap on, and the image selector.
inline constexpr auto cameraSimulatorTimingDispatch = join(cameraSimulatorFromFrameGapDispatch, imageSelectorDispatch);

// The rows of one port of a group that lists several ports' rows, in the group's order: a one-camera applet
// takes its camera's rows of a two-camera group. N is their number; another number does not compile.
template <std::size_t N, class Group>
constexpr std::array<RegisterRow, N> portRows(const Group& group, int port) {
    std::array<RegisterRow, N> out{};
    std::size_t at = 0;
    for (const RegisterRow& row : group) {
        if (row.port != port) continue;
        if (at == N) throw std::logic_error("portRows: the group holds more rows of the port");
        out[at++] = row;
    }
    if (at != N) throw std::logic_error("portRows: the group holds fewer rows of the port");
    return out;
}

// The slot order of the two-camera area-scan applets: per camera the simulator group, the camera's own
// lookup-table rows and its trigger section; then board status, the buffers, the simulators' pattern
// registers, the image processing and the rest of the trigger block. The applet gives its own rows.
template <class Port0, class Port1, class Buffers, class Processing>
constexpr auto twoCameraAreaRegisters(const Port0& port0, const Port1& port1, const Buffers& buffers,
                                      const Processing& processing) {
    return join(process0SimulatorSizeRegisters, port0, twoCameraTriggerCam0Registers,
                process1SimulatorSizeRegisters, port1, twoCameraTriggerCam1Registers,
                appletBoardStatusRegisters, buffers, twoCameraSimulatorPatternRegisters, processing,
                twoCameraTriggerRegisters);
}

// Trigger packet mode, timeout and region of interest.
inline constexpr auto acquisitionCache = join(triggerPacketTimeoutCache, roiCache);

// The camera simulator (starting in speed mode 2) and the image selector.
inline constexpr auto cameraSimulatorImageSelectCache = join(cameraSimulatorCache(2), imageSelectorCache);

// The noise filter, the table type and a gray table of the given number of entries.
constexpr std::array<CacheRow, 3> noiseFilterLutCache(std::int32_t lutEntries) {
    return join(noiseFilterCache, grayLutCache(lutEntries));
}

// Left-aligned bits and the camera simulator off in the given speed mode.
constexpr std::array<DefaultRow, 7> alignmentSimulatorDefaults(std::int32_t selectMode) {
    return join(bitAlignmentDefaults, cameraSimulatorDefaults(selectMode));
}

// After the pixel format: trigger packets off, the SDK's timeout and a 1024 x 1024 region at 0, 0.
inline constexpr auto acquisitionDefaults = join(packetModeTimeoutDefaults, regionDefaults);

// The camera simulator off in frame-rate mode and every image taken.
inline constexpr auto frameRateSimulatorDefaults =
    join(cameraSimulatorDefaults(2 /* FG_FRAMERATE */), imageSelectorDefaults);

// After the output format: left-aligned bits, the camera simulator off in frame-rate mode and every image
// taken.
inline constexpr auto simulatorDefaults = join(bitAlignmentDefaults, frameRateSimulatorDefaults);

// After the pixel format: trigger packets off, the SDK's timeout, every image taken, a 1024 x 1024 region
// at 0, 0, not mirrored.
inline constexpr auto lineScanImageDefaults =
    join(packetModeTimeoutDefaults, imageSelectorDefaults, regionDefaults, reverseXDefaults);

// After the output format: left-aligned bits, the camera simulator off in line-rate mode.
inline constexpr auto lineScanSimulatorDefaults = alignmentSimulatorDefaults(1 /* FG_LINERATE */);

// The image: pixel format, region, output format, and the simulator's switch, geometry, pattern and
// select mode.
inline constexpr auto imageAndSimulatorKeys =
    join(pixelFormatTimeoutKeys, regionKeys, outputFormatKeys, simulatorKeys);

// The simulator's rates, trigger mode and read-only counts, and the image selector.
inline constexpr auto simulatorRateKeys = join(simulatorRateReadingKeys, imageSelectorKeys);

// The image and the simulator: pixel format, trigger packet mode, timeout, image selector, region,
// mirroring, output format, the simulator's switch, geometry, pattern and select mode, its pixel frequency
// and rates, trigger mode and read-only counts.
inline constexpr auto lineScanImageAndSimulatorKeys =
    join(pixelFormatTimeoutKeys, imageSelectorKeys, regionKeys, reverseXKeys, outputFormatKeys, simulatorKeys,
         requestedPixelFrequencyKeys, simulatorRateReadingKeys);

// The camera's pixel formats and trigger packet mode, then its region (rows/region_of_interest.h).
constexpr std::array<TreeRow, 6> cameraRegionTree(EnumerationTable pixelFormats, const RegionTreeLimits& region) {
    return join(coaXPressCameraTree(pixelFormats), regionTree(region));
}

// Shading correction (rows/shading.h), then the noise filter's switch.
constexpr std::array<TreeRow, 9> shadingNoiseFilterTree(std::int32_t levelMax, double normalisationIncrement) {
    return join(shadingTree(levelMax, normalisationIncrement), noiseFilterTree);
}

// clang-format on

}  // namespace tarv::kit::rows
