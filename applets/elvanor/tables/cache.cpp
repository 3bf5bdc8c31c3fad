/*
 * Lists one start row per cached image-path parameter and joins those rows with the kit's
 * line-scan trigger rows into the exported table. Each row gives the FG id, the storage form, an
 * element count and the start value. Scalars have a count of 1, while the three colour lookup
 * tables are UInt32 arrays of 256 entries each. The rows keep the same relative order as the
 * dispatch table's own rows for these ids.
 */
#include "cache.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::elvanor {
namespace {

using namespace kit::fg;

using F = kit::CacheForm;

// The state before the defaults run, and the state when start-up skips them.
// clang-format off
constexpr kit::CacheRow imagePath[] = {
    {FG_PIXELFORMAT, F::Int32, 1, 1025},
    {FG_CXP_TRIGGER_PACKET_MODE, F::Int32, 1, 0},
    {FG_TIMEOUT, F::Int32, 1, 1000000},
    {FG_IMG_SELECT_PERIOD, F::Int32, 1, 1},
    {FG_IMG_SELECT, F::Int32, 1, 0},
    {FG_WIDTH, F::Int32, 1, 1024},
    {FG_HEIGHT, F::Int32, 1, 1024},
    {FG_XOFFSET, F::Int32, 1, 0},
    {FG_YOFFSET, F::Int32, 1, 0},
    {FG_FORMAT, F::Int32, 1, 2},
    {FG_BITALIGNMENT, F::Int32, 1, 1},
    {FG_CAMERASIMULATOR_ENABLE, F::Int32, 1, 0},
    {FG_CAMERASIMULATOR_WIDTH, F::Int32, 1, 1024},
    {FG_CAMERASIMULATOR_LINE_GAP, F::Int32, 1, 0},
    {FG_CAMERASIMULATOR_HEIGHT, F::Int32, 1, 1024},
    {FG_CAMERASIMULATOR_FRAME_GAP, F::Int32, 1, 0},
    {FG_CAMERASIMULATOR_PATTERN, F::Int32, 1, 3},
    {FG_CAMERASIMULATOR_PATTERN_OFFSET, F::Int32, 1, 0},
    {FG_CAMERASIMULATOR_ROLL, F::Int32, 1, 1},
    {FG_CAMERASIMULATOR_SELECT_MODE, F::Int32, 1, 1},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, F::Double, 1, 40.0},
    {FG_CAMERASIMULATOR_LINERATE, F::Double, 1, 10240.0},
    {FG_CAMERASIMULATOR_FRAMERATE, F::Double, 1, 10.0},
    {FG_CAMERASIMULATOR_TRIGGER_MODE, F::Int32, 1, 0},
    {FG_SCALINGFACTOR_RED, F::Double, 1, 1.0},
    {FG_SCALINGFACTOR_BLUE, F::Double, 1, 1.0},
    {FG_SCALINGFACTOR_GREEN, F::Double, 1, 1.0},
    {FG_LUT_TYPE, F::Int32, 1, 3},
    {FG_LUT_VALUE_RED, F::UInt32Array, 256, 0},
    {FG_LUT_VALUE_GREEN, F::UInt32Array, 256, 0},
    {FG_LUT_VALUE_BLUE, F::UInt32Array, 256, 0},
    {FG_LUT_CUSTOM_FILE, F::Text, 1, 0},
    {FG_LUT_SAVE_FILE, F::Text, 1, 0},
    {FG_PROCESSING_OFFSET, F::Double, 1, 0.0},
    {FG_PROCESSING_GAIN, F::Double, 1, 1.0},
    {FG_PROCESSING_GAMMA, F::Double, 1, 1.0},
    {FG_PROCESSING_INVERT, F::Int32, 1, 0},
};
// clang-format on

constexpr auto rows = kit::join(imagePath, kit::rows::lineScanTriggerCache);

}  // namespace

// The 37 rows above come first and the trigger rows follow them. FG_PIXELFORMAT starts at 1025,
// the value of the single RGB8 entry in the enumeration tables, so the start state names a format
// the tree offers. The three white-balance gains start at 1.0.
const kit::Table<kit::CacheRow> cacheStartValues = rows;

}  // namespace tarv::elvanor
