// Helmsary's register list: the kit's single-camera groups with the two registers of the region-of-interest
// stage, which keeps the region on the 16-pixel grid while the DRAM buffers take it on a coarser one.
#include "tables.h"

namespace tarv::helmsary {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;

// clang-format off
constexpr kit::RegisterRow kStageXLength[] = {
    {"Device1_Process0_ROI_X_Length", R::RoiStageXLength, 0, 0, U::Written},  // 55
};

constexpr kit::RegisterRow kStageXOffset[] = {
    {"Device1_Process0_ROI_X_Offset", R::RoiStageXOffset, 0, 0, U::Written},  // 66
};
// clang-format on

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList =
    kit::join(area::cameraPathRegisters, kStageXLength, area::bufferWindowLengthRegisters, kStageXOffset,
              area::offsetsToTriggerRegisters);

}  // namespace tarv::helmsary
