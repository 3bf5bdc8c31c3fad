// Istrevan's register list: the 12-bit selector first, then the kit's single-camera groups. The region
// goes to the DRAM buffers as it is, so there is no region-of-interest stage.
#include "tables.h"

namespace tarv::istrevan {
namespace {

// clang-format off
constexpr kit::RegisterRow kPixelDepthSelector[] = {
    {"Device1_Process0_12BitSelector_PixelFormat_SelectSource", kit::RegisterRole::PixelDepthSelect, 0, 0,
     kit::RegisterUse::Written},  // 0
};
// clang-format on

}  // namespace

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList =
    kit::join(kPixelDepthSelector, area::cameraPathRegisters, area::bufferWindowLengthRegisters,
              area::offsetsToTriggerRegisters);

}  // namespace tarv::istrevan
