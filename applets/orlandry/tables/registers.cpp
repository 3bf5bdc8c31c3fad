// Orlandry's register list. The image path of the one camera is Process0: its camera simulator, one gray
// lookup table, two DRAM buffers, a line mirror of four memories and the line-scan trigger, with the applet
// properties and board status. The two digital outputs and the input status word are Process1's.
#include "tables.h"

#include "tarv/kit/gray_line_scan/tables.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/joined.h"
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::orlandry {
namespace {

namespace rows = kit::rows;
namespace gray = kit::gray_line_scan;

// Camera 0's rows of the two-camera groups, in their order.
constexpr auto kPacketMode = rows::portRows<1>(rows::twoCameraPacketModeRegisters, 0);
constexpr auto kImageSelector = rows::portRows<2>(rows::twoCameraImageSelectorRegisters, 0);
constexpr auto kBuffersAndMirror = rows::portRows<14>(gray::twoCameraBufferMirrorRegisters, 0);
constexpr auto kMirrorEnable = rows::portRows<1>(rows::twoCameraMirrorEnableRegisters, 0);
constexpr auto kSimulatorPattern = rows::portRows<9>(rows::twoCameraSimulatorPatternRegisters, 0);
constexpr auto kTrigger = rows::portRows<29>(rows::lineScanTriggerRegisters, 0);

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList =
    kit::join(rows::process0SimulatorSizeRegisters, gray::process0GrayLutRegisters,
              rows::process0TriggerWindowRegisters, kPacketMode, rows::appletBoardStatusRegisters,
              kImageSelector, kBuffersAndMirror, kMirrorEnable, kSimulatorPattern, kTrigger,
              rows::oneCameraDigitalInputsOutputsRegisters);

}  // namespace tarv::orlandry
