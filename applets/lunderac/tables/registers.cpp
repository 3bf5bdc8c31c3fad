// Lunderac's register list: the 12-bit selector first, then the Bayer applets' camera path (simulator
// size, colour tables, BayerInit, the set's trigger section and board status), the DRAM buffers' lengths
// and offsets, which take the region as it is (no region stage), and the Bayer applets' rest (buffer
// status, colour output format, simulator pattern and image selector, white balance, trigger block).
#include "tables.h"

namespace tarv::lunderac {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;

// clang-format off
// 0 for the 8-bit, 1 for the 10-bit and 2 for the 12-bit Bayer path.
constexpr kit::RegisterRow kDepthSelector[] = {
    {"Device1_Process0_12BitSelector_PixelFormat_SelectSource", R::PixelDepthSelect, 0, 0, U::Written},  // 0
};
// clang-format on

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList =
    kit::join(kDepthSelector, area::bayerCameraPathRegisters, area::dramBufferLengthRegisters,
              area::dramBufferOffsetRegisters, area::bayerStatusToTriggerRegisters);

}  // namespace tarv::lunderac
