// Jorvesse's register list: the kit's single-camera groups without a region-of-interest stage (the DRAM
// buffers take the region as it is) and without output-format registers (the design delivers 8 bits as
// they come).
#include "tables.h"

namespace tarv::jorvesse {

constexpr std::array<kit::RegisterRow, kRegisterCount> registerList =
    kit::join(area::cameraPathRegisters, area::bufferWindowLengthRegisters, area::offsetsToFillLevelRegisters,
              area::simulatorToTriggerRegisters);

}  // namespace tarv::jorvesse
