// Pellucast's register list: the test data path and RAM test of process 0, the trigger, board I/O, LEDs
// and event generator of process 1, then the applet properties and board monitors.
#include "tables.h"
#include "tarv/kit/rows/acquisition_status.h"

namespace tarv::pellucast {
namespace {

using R = kit::RegisterRole;
using U = kit::RegisterUse;

// clang-format off
constexpr kit::RegisterRow kTestRegisters[] = {
    {"Device1_Process0_Implementation_TranslateOutputSelect_Value", R::TestOutputSelect, 0, 0, U::Written},
    {"Device1_Process0_Parameters_Width", R::TestWidth, 0, 0, U::Written},
    {"Device1_Process0_Parameters_Height", R::TestHeight, 0, 0, U::Written},
    {"Device1_Process0_Parameters_DMAPerformanceMode", R::DmaPerformanceMode, 0, 0, U::Written},
    {"Device1_Process0_Parameters_DMAPerformanceFramerate", R::DmaPerformanceFrameRate, 0, 0, U::WrittenAndRead},
    {"Device1_Process0_Parameters_CameraPort", R::TestCameraPort, 0, 0, U::Written},
    {"Device1_Process1_Parameters_Trigger_Trigger", R::TestTriggerSelect, 0, 0, U::Written},
    {"Device1_Process0_Parameters_FillLevel", R::BufferFillLevel, 0, 0, U::Read},
    {"Device1_Process0_Implementation_Camera_Overflow_OverflowOccurred", R::OverflowOccurred, 0, 0, U::Read},
    {"Device1_Process0_Parameters_FPS", R::TestFramesPerSecond, 0, 0, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_NumberOfRAMModules", R::RamModuleCount, 0, 0, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_MemorySizePerRAM", R::RamSizePerModule, 0, 0, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_ErrorOccurred", R::RamErrorOccurred, 0, 0, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_EnableRAM0", R::RamEnable, 0, 0, U::Written},
    {"Device1_Process0_Parameters_RAM_Test_EnableRAM1", R::RamEnable, 0, 1, U::Written},
    {"Device1_Process0_Parameters_RAM_Test_EnableRAM2", R::RamEnable, 0, 2, U::Written},
    {"Device1_Process0_Parameters_RAM_Test_EnableRAM3", R::RamEnable, 0, 3, U::Written},
    {"Device1_Process0_Parameters_RAM_Test_ErrorCountRAM0", R::RamErrorCount, 0, 0, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_ErrorCountRAM1", R::RamErrorCount, 0, 1, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_ErrorCountRAM2", R::RamErrorCount, 0, 2, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_ErrorCountRAM3", R::RamErrorCount, 0, 3, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_ImageCountRAM0", R::RamImageCount, 0, 0, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_ImageCountRAM1", R::RamImageCount, 0, 1, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_ImageCountRAM2", R::RamImageCount, 0, 2, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_ImageCountRAM3", R::RamImageCount, 0, 3, U::Read},
    {"Device1_Process0_Parameters_RAM_Test_InjectErrorRAM0", R::RamInjectError, 0, 0, U::Written},
    {"Device1_Process0_Parameters_RAM_Test_InjectErrorRAM1", R::RamInjectError, 0, 1, U::Written},
    {"Device1_Process0_Parameters_RAM_Test_InjectErrorRAM2", R::RamInjectError, 0, 2, U::Written},
    {"Device1_Process0_Parameters_RAM_Test_InjectErrorRAM3", R::RamInjectError, 0, 3, U::Written},
    {"Device1_Process1_Parameters_IO_GPI", R::BoardGpi, 0, 0, U::Read},
    {"Device1_Process1_Parameters_IO_GPO", R::BoardGpo, 0, 0, U::Written},
    {"Device1_Process1_Parameters_IO_FrontGPO", R::BoardFrontGpo, 0, 0, U::Written},
    {"Device1_Process1_LED_0_Source_Select", R::LedSource, 0, 0, U::Written},
    {"Device1_Process1_LED_1_Source_Select", R::LedSource, 0, 1, U::Written},
    {"Device1_Process1_LED_2_Source_Select", R::LedSource, 0, 2, U::Written},
    {"Device1_Process1_LED_3_Source_Select", R::LedSource, 0, 3, U::Written},
    {"Device1_Process1_Parameters_IO_LEDPattern", R::LedPattern, 0, 0, U::Written},
    {"Device1_Process1_Parameters_Events_GenerateCallbackEvent", R::TestEventGenerator, 0, 0, U::Written},
};
// clang-format on

}  // namespace

// The 38 test rows come first, in the order written, so with kRegisterCount at 51 the kit's board
// status rows fill the last 13 slots. Moving, adding or dropping a row shifts every later slot and
// changes the order in which names are resolved at start-up. Each row gives the register name, its
// role, a field that is 0 in every row here, an index that separates rows sharing one role (RAM
// module or LED 0 to 3), and whether the applet writes the register, reads it or both. Only the
// DMA framerate is both, which matches its getter reading the register back.
constexpr std::array<kit::RegisterRow, kRegisterCount> registerList =
    kit::join(kTestRegisters, kit::rows::appletBoardStatusRegisters);

}  // namespace tarv::pellucast
