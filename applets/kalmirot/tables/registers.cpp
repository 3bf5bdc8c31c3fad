// Kalmirot's register list: the 10-bit path switch first, then the Bayer applets' camera path (simulator
// size, colour tables, BayerInit, the set's trigger section and board status), the region stage around the
// DRAM buffers' lengths, which keep lines on a 25-pixel grid, and the Bayer applets' rest (buffer status,
// colour output format, simulator pattern and image selector, white balance, trigger block).
#include "tables.h"

namespace tarv::kalmirot {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;

// clang-format off
constexpr kit::RegisterRow kDepthSwitch[] = {
    {"Device1_Process0_To10Bit_Enable10Bit_SelectSource", R::PixelDepthSelect, 0, 0, U::Written},  // 0
};

constexpr kit::RegisterRow kRegionStageLength[] = {
    {"Device1_Process0_ROI_X_Length", R::RoiStageXLength, 0, 0, U::Written},  // 54
};

constexpr kit::RegisterRow kRegionStageOffset[] = {
    {"Device1_Process0_ROI_X_Offset", R::RoiStageXOffset, 0, 0, U::Written},  // 59
};
// clang-format on

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList = kit::join(
    kDepthSwitch, area::bayerCameraPathRegisters, kRegionStageLength, area::dramBufferLengthRegisters,
    kRegionStageOffset, area::dramBufferOffsetRegisters, area::bayerStatusToTriggerRegisters);

}  // namespace tarv::kalmirot
