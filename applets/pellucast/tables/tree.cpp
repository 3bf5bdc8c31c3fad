// Pellucast's tree: ten categories of board-test nodes, one per group without nesting, then the kit's
// miscellaneous nodes. The display names are the design's, misspellings included.
#include "tables.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_builders.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"

namespace tarv::pellucast {
namespace {

using namespace kit::fg;
using namespace id;
using namespace kit::rows;

// This is a 64-bit value because the largest unsigned 32-bit count, 4294967295, is above
// 2147483647, the signed 32-bit maximum, so it would not fit a signed 32-bit bound. It is the
// upper limit of the eight RAM counter nodes below: the error counts and image counts of modules 0
// to 3. Each of those nodes starts at 0 and steps by 1, so they cover the counters' whole range.
// Their ids are the module-0 id plus the module number; for example, the error count of RAM 2 is
// 300010 + 2 = 300012.
constexpr std::int64_t kCounterMax = 0xFFFFFFFF;  // the counters' full 32 bits

// clang-format off
constexpr kit::TreeRow kTestTree[] = {
    enumNode("Test Mode", "Output Select", FG_OUTPUT_SELECT, outputSelectEntries, 7, 1, ""),
    intNode("Image Dimension", "Width", FG_WIDTH, 32, 16384, 32, 3, 1, "pixel"),
    intNode("Image Dimension", "Height", FG_HEIGHT, 1, 65536, 1, 3, 1, "pixel"),
    enumNode("DMA Performance", "DMA Performance Output Mode", FG_DMA_PERFORMANCE_OUTPUT_MODE, dmaPerformanceEntries, 7, 1, ""),
    doubleNode("DMA Performance", "DMA Performance Framerate", FG_DMA_PERFORMANCE_FRAMERATE, 0.931323, 125000000.0, 8e-09, 7, 1, "fps"),
    intNode("Camera", "Camera Port", FG_CAMERA_PORT, 0, 3, 1, 7, 1, ""),
    enumNode("Camera", "CXP Trigger Select", FG_TRIGGERCAMERA_OUT_SELECT, onOffEntries, 7, 1, ""),
    intNode("Buffer", "Buffer fill level", FG_FILLLEVEL, 0, 100, 1, 1, 1, "%"),
    intNode("Buffer", "Buffer overflow", FG_OVERFLOW, 0, 1, 1, 1, 1, ""),
    enumNode("Output Format", "Output Format", FG_FORMAT, formatEntries, 7, 1, ""),
    intNode("Output Format", "FPS", FG_FPS, 0, 125000000, 1, 1, 1, ""),
    intNode("RAM Test", "Number of RAMs", FG_NUMBER_OF_RAMS, 1, 4, 1, 1, 1, ""),
    intNode("RAM Test", "RAM Size", FG_RAM_SIZE, 1, 512, 1, 1, 1, "MiB"),
    enumNode("RAM Test", "Erorr Occured", FG_ERROR_OCCURRED, yesNoEntries, 1, 1, ""),
    enumNode("RAM Test", "Enable RAM 0", FG_ENABLE_RAM0, yesNoEntries, 7, 1, ""),
    enumNode("RAM Test", "Enable RAM 1", FG_ENABLE_RAM0 + 1, yesNoEntries, 7, 1, ""),
    enumNode("RAM Test", "Enable RAM 2", FG_ENABLE_RAM0 + 2, yesNoEntries, 7, 1, ""),
    enumNode("RAM Test", "Enable RAM 3", FG_ENABLE_RAM0 + 3, yesNoEntries, 7, 1, ""),
    intNode("RAM Test", "Error Count RAM 0", FG_ERROR_COUNT_RAM0, 0, kCounterMax, 1, 1, 1, "pixel errors"),
    intNode("RAM Test", "Errors Count RAM 1", FG_ERROR_COUNT_RAM0 + 1, 0, kCounterMax, 1, 1, 1, "pixel errors"),
    intNode("RAM Test", "Errors Count RAM 2", FG_ERROR_COUNT_RAM0 + 2, 0, kCounterMax, 1, 1, 1, "pixel errors"),
    intNode("RAM Test", "Errors Count RAM 3", FG_ERROR_COUNT_RAM0 + 3, 0, kCounterMax, 1, 1, 1, "pixel errors"),
    intNode("RAM Test", "Image Count RAM 0", FG_IMAGE_COUNT_RAM0, 0, kCounterMax, 1, 1, 1, ""),
    intNode("RAM Test", "Image Count RAM 1", FG_IMAGE_COUNT_RAM0 + 1, 0, kCounterMax, 1, 1, 1, ""),
    intNode("RAM Test", "Image Count RAM 2", FG_IMAGE_COUNT_RAM0 + 2, 0, kCounterMax, 1, 1, 1, ""),
    intNode("RAM Test", "Image Count RAM 3", FG_IMAGE_COUNT_RAM0 + 3, 0, kCounterMax, 1, 1, 1, ""),
    enumNode("RAM Test", "Inject Errors on RAM0", FG_INJECT_ERRORS_RAM0, yesNoEntries, 7, 1, ""),
    enumNode("RAM Test", "Inject Errors on RAM1", FG_INJECT_ERRORS_RAM0 + 1, yesNoEntries, 7, 1, ""),
    enumNode("RAM Test", "Inject Errors on RAM2", FG_INJECT_ERRORS_RAM0 + 2, yesNoEntries, 7, 1, ""),
    enumNode("RAM Test", "Inject Errors on RAM3", FG_INJECT_ERRORS_RAM0 + 3, yesNoEntries, 7, 1, ""),
    intNode("GPIO", "GPI Status bitmask", FG_GPI, 0, 255, 1, 1, 1, ""),
    intNode("GPIO", "Output bitmask", FG_GPO, 0, 255, 1, 7, 1, ""),
    intNode("GPIO", "Front Output bitmask", FG_FRONT_GPO, 0, 15, 1, 7, 1, ""),
    enumNode("User LED", "LED Mode", FG_LED_MODE, ledModeEntries, 7, 1, ""),
    intNode("User LED", "LED pattern bitmask", FG_LED_PATTERN, 0, 15, 1, 7, 1, ""),
    enumNode("Events", "Generate a Test Event", FG_GENERATE_TEST_EVENT, testEventEntries, 7, 1, ""),
};
// clang-format on

}  // namespace

// The 36 board-test nodes come first, and the kit's miscellaneous nodes fill the remaining 20 of
// the 56 slots. Many nodes repeat limits that are kept separately in register_parameters::rows in
// tables.h. Examples are Width 32 to 16384 in steps of 32, Height 1 to 65536, Camera Port 0 to 3,
// Output bitmask 0 to 255, Front Output and LED pattern bitmasks 0 to 15, and the DMA framerate
// 0.931323 to 125000000.0. If a limit changes in one place, it must change in the other too, or
// the tree and the parameter rows will disagree.
constexpr std::array<kit::TreeRow, kTreeNodeCount> treeRows = kit::join(kTestTree, miscellaneousTree);

}  // namespace tarv::pellucast
