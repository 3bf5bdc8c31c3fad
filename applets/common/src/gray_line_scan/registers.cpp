// The register list of the gray line-scan applets. The image paths of the two cameras are Process0 and
// Process1, each with a 12-bit pixel-format selector, its camera simulator, one lookup table, two DRAM
// buffers (DRAM_A_0 and DRAM_A_1, each with its own line length, frame height, x offset and fill level), a
// line mirror of four memories, the output format and the line-scan trigger. Applet properties and board
// status exist once, under Process0; the digital outputs and the input status word (Process2) serve both
// cameras.
#include "tarv/kit/gray_line_scan/tables.h"
#include "tarv/kit/row_groups.h"
#include "tarv/kit/rows/acquisition_status.h"
#include "tarv/kit/rows/camera_simulator.h"
#include "tarv/kit/rows/line_scan_trigger.h"

namespace tarv::kit::gray_line_scan {
namespace {

using R = RegisterRole;
using U = RegisterUse;

// clang-format off
constexpr RegisterRow kPort0Selector[] = {
    {"Device1_Process0_12BitSelector_PixelFormat_SelectSource", R::PixelDepthSelect, 0, 0, U::Written},  // 0
};

constexpr RegisterRow kPort1Selector[] = {
    {"Device1_Process1_12BitSelector_PixelFormat_SelectSource", R::PixelDepthSelect, 1, 0, U::Written},  // 11
};

constexpr RegisterRow kPort1Lut[] = {
    {"Device1_Process1_LookupTable_LookupTable_LUTcontent", R::LutContent, 1, 0, U::Written},  // 18
};

constexpr RegisterRow kOutputFormat[] = {
    {"Device1_Process0_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 0, 0, U::Written},  // 71
    {"Device1_Process1_OutputFormat_FG_FORMAT_SelectSource", R::OutputFormatSelect, 1, 0, U::Written},  // 72
    {"Device1_Process0_OutputFormat_FG_BITALIGNMENT_Value", R::OutputBitAlignment, 0, 0, U::Written},  // 73
    {"Device1_Process1_OutputFormat_FG_BITALIGNMENT_Value", R::OutputBitAlignment, 1, 0, U::Written},  // 74
};
// clang-format on

}  // namespace

constexpr std::array<RegisterRow, kRegisterCount> registerList =
    join(kPort0Selector, rows::process0SimulatorSizeRegisters, process0GrayLutRegisters,
         rows::process0TriggerWindowRegisters, kPort1Selector, rows::process1SimulatorSizeRegisters,
         kPort1Lut, rows::process1TriggerWindowRegisters, rows::twoCameraPacketModeRegisters,
         rows::appletBoardStatusRegisters, rows::twoCameraImageSelectorRegisters,
         twoCameraBufferMirrorRegisters, rows::twoCameraMirrorEnableRegisters, kOutputFormat,
         rows::twoCameraSimulatorPatternRegisters, rows::lineScanTriggerRegisters);

}  // namespace tarv::kit::gray_line_scan
