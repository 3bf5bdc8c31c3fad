/*
 * Routes each FG id of a port through one row, which gives the id, the form its value takes, the
 * route for a write, the route for a read, the operation that serves it and an instance number.
 * Status rows carry ReadOnly as their write route and no value form. The SDK's own ids name no
 * operation and are read through the Sdk route, and kDescriptionQueryId is read through
 * Description. Where several ids share one operation, the instance picks the item: BoardMonitor
 * takes 0 to 7 for its eight readings, so instance 4 is the CXP chip temperature.
 */
#include "dispatch.h"

#include "tarv/kit/fg_ids.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::elvanor {
namespace {

using namespace kit::fg;

using V = kit::ValueForm;
using R = kit::DispatchRoute;
using O = kit::Operation;

// The image-select period and the lookup-table file names are read from the port's cache. The three
// colour tables are one operation with the colour as instance, as are the three white-balance gains.
// clang-format off
constexpr kit::DispatchRow imagePathAndStatus[] = {
    {FG_PIXELFORMAT, V::Int32, R::Handler, R::Handler, O::PixelFormat, 0},
    {FG_CXP_TRIGGER_PACKET_MODE, V::Int32, R::Handler, R::Handler, O::CxpTriggerPacketMode, 0},
    {FG_TIMEOUT, V::Int32, R::Handler, R::Handler, O::Timeout, 0},
    {FG_APPLET_VERSION, V::None, R::ReadOnly, R::Handler, O::AppletVersion, 0},
    {FG_APPLET_REVISION, V::None, R::ReadOnly, R::Handler, O::AppletRevision, 0},
    {FG_APPLET_ID, V::None, R::ReadOnly, R::Handler, O::AppletId, 0},
    {FG_APPLET_BUILD_TIME, V::None, R::ReadOnly, R::Handler, O::AppletBuildTime, 0},
    {FG_HAP_FILE, V::None, R::ReadOnly, R::Handler, O::HapFile, 0},
    {FG_DMASTATUS, V::None, R::ReadOnly, R::Handler, O::DmaStatus, 0},
    {FG_CAMSTATUS, V::None, R::ReadOnly, R::Handler, O::CameraStatus, 0},
    {FG_CAMSTATUS_EXTENDED, V::None, R::ReadOnly, R::Handler, O::CameraStatusExtended, 0},
    {FG_SYSTEMMONITOR_FPGA_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 0},
    {FG_SYSTEMMONITOR_FPGA_VCC_INT, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 1},
    {FG_SYSTEMMONITOR_FPGA_VCC_AUX, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 2},
    {FG_SYSTEMMONITOR_BOARD_POWER, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 3},
    {FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 4},
    {FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 5},
    {FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 6},
    {FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE, V::None, R::ReadOnly, R::Handler, O::BoardMonitor, 7},
    {FG_SYSTEMMONITOR_FPGA_DNA, V::None, R::ReadOnly, R::Handler, O::FpgaDna, 0},
    {FG_SYSTEMMONITOR_CHANNEL_CURRENT, V::None, R::ReadOnly, R::ByValueType, O::ChannelCurrent, 0},
    {FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, V::None, R::ReadOnly, R::ByValueType, O::ChannelVoltage, 0},
    {FG_TRANSFER_LEN, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {FG_NR_OF_PROCESSES, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {FG_NR_OF_DMAS, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {FG_NR_OF_CAMS, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {FG_DMA_PORT, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {FG_CAM_PORT, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {FG_APC_STOP_TIMEOUT, V::None, R::ReadOnly, R::Sdk, O::None, 0},
    {FG_IMG_SELECT_PERIOD, V::Int32, R::Handler, R::CachedInt32, O::ImageSelectPeriod, 0},
    {FG_IMG_SELECT, V::Int32, R::Handler, R::Handler, O::ImageSelect, 0},
    {FG_WIDTH, V::Int32, R::Handler, R::Handler, O::RoiWidth, 0},
    {FG_HEIGHT, V::Int32, R::Handler, R::Handler, O::RoiHeight, 0},
    {FG_XOFFSET, V::Int32, R::Handler, R::Handler, O::RoiXOffset, 0},
    {FG_YOFFSET, V::Int32, R::Handler, R::Handler, O::RoiYOffset, 0},
    {FG_FILLLEVEL, V::None, R::ReadOnly, R::Handler, O::FillLevel, 0},
    {FG_OVERFLOW, V::None, R::ReadOnly, R::Handler, O::Overflow, 0},
    {FG_FORMAT, V::Int32, R::Handler, R::Handler, O::Format, 0},
    {FG_BITALIGNMENT, V::Int32, R::Handler, R::Handler, O::BitAlignment, 0},
    {FG_PIXELDEPTH, V::None, R::ReadOnly, R::Handler, O::PixelDepth, 0},
    {FG_CAMERASIMULATOR_ENABLE, V::Int32, R::Handler, R::Handler, O::SimEnable, 0},
    {FG_CAMERASIMULATOR_WIDTH, V::Int32, R::Handler, R::Handler, O::SimWidth, 0},
    {FG_CAMERASIMULATOR_LINE_GAP, V::Int32, R::Handler, R::Handler, O::SimLineGap, 0},
    {FG_CAMERASIMULATOR_HEIGHT, V::Int32, R::Handler, R::Handler, O::SimHeight, 0},
    {FG_CAMERASIMULATOR_FRAME_GAP, V::Int32, R::Handler, R::Handler, O::SimFrameGap, 0},
    {FG_CAMERASIMULATOR_PATTERN, V::Int32, R::Handler, R::Handler, O::SimPattern, 0},
    {FG_CAMERASIMULATOR_PATTERN_OFFSET, V::Int32, R::Handler, R::Handler, O::SimPatternOffset, 0},
    {FG_CAMERASIMULATOR_ROLL, V::Int32, R::Handler, R::Handler, O::SimRoll, 0},
    {FG_CAMERASIMULATOR_SELECT_MODE, V::Int32, R::Handler, R::Handler, O::SimSelectMode, 0},
    {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, V::Double, R::Handler, R::Handler, O::SimPixelFrequency, 0},
    {FG_CAMERASIMULATOR_LINERATE, V::Double, R::Handler, R::Handler, O::SimLineRate, 0},
    {FG_CAMERASIMULATOR_FRAMERATE, V::Double, R::Handler, R::Handler, O::SimFrameRate, 0},
    {FG_CAMERASIMULATOR_TRIGGER_MODE, V::Int32, R::Handler, R::Handler, O::SimTriggerMode, 0},
    {FG_CAMERASIMULATOR_ACTIVE, V::None, R::ReadOnly, R::Handler, O::SimActivePixels, 0},
    {FG_CAMERASIMULATOR_PASSIVE, V::None, R::ReadOnly, R::Handler, O::SimPassivePixels, 0},
    {FG_SCALINGFACTOR_RED, V::Double, R::Handler, R::Handler, O::WhiteBalanceGain, 0},
    {FG_SCALINGFACTOR_BLUE, V::Double, R::Handler, R::Handler, O::WhiteBalanceGain, 2},
    {FG_SCALINGFACTOR_GREEN, V::Double, R::Handler, R::Handler, O::WhiteBalanceGain, 1},
    {FG_LUT_TYPE, V::Int32, R::Handler, R::Handler, O::LutType, 0},
    {FG_LUT_IMPLEMENTATION_TYPE, V::None, R::ReadOnly, R::Handler, O::LutImplementationType, 0},
    {FG_LUT_IN_BITS, V::None, R::ReadOnly, R::Handler, O::LutInBits, 0},
    {FG_LUT_OUT_BITS, V::None, R::ReadOnly, R::Handler, O::LutOutBits, 0},
    {FG_LUT_VALUE_RED, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 0},
    {FG_LUT_VALUE_GREEN, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 1},
    {FG_LUT_VALUE_BLUE, V::Pointer, R::ByValueType, R::ByValueType, O::LutValue, 2},
    {FG_LUT_CUSTOM_FILE, V::Pointer, R::Handler, R::CachedText, O::LutCustomFile, 0},
    {FG_LUT_SAVE_FILE, V::Pointer, R::Handler, R::CachedText, O::LutSaveFile, 0},
    {FG_PROCESSING_OFFSET, V::Double, R::Handler, R::Handler, O::ProcessingOffset, 0},
    {FG_PROCESSING_GAIN, V::Double, R::Handler, R::Handler, O::ProcessingGain, 0},
    {FG_PROCESSING_GAMMA, V::Double, R::Handler, R::Handler, O::ProcessingGamma, 0},
    {FG_PROCESSING_INVERT, V::Int32, R::Handler, R::Handler, O::ProcessingInvert, 0},
    {kDescriptionQueryId, V::None, R::ReadOnly, R::Description, O::None, 0},
};
// clang-format on

constexpr auto rows = kit::join(imagePathAndStatus, kit::rows::lineScanTriggerDispatch);
// The 72 rows above plus the kit's trigger rows must total kDispatchRowCount, which is 105, so the
// trigger group supplies 33. Adding or removing an id here without changing that count stops the
// build. Colour rows are keyed by colour, not by position: the gains are listed red, blue, green
// but take instances 0, 2 and 1. So green is instance 1 and blue is instance 2 for both
// WhiteBalanceGain and LutValue. The lookup-table arrays and both file names use the Pointer form,
// and the arrays are routed by value type for both write and read.
static_assert(rows.size() == kDispatchRowCount);

}  // namespace

// One table serves both ports, so changing a row here changes the routing of that id on both ports
// at once. The row order is the local rows followed by the trigger rows, as joined above.
const kit::Table<kit::DispatchRow> dispatchRows = rows;

}  // namespace tarv::elvanor
