// Orlandry under the line-scan suites and the gray lookup-table suite: one port, lines of 64 to 16384
// pixels in steps of 32, two DRAM buffers and four line-mirror memories; the digital outputs and input
// status are Process1's; one 8-bit gray table of 256 entries.
#include "tarv/test_support/gray_line_scan_simulator_lut_suite.h"
#include "tarv/test_support/line_scan_image_path_suite.h"
#include "tarv/test_support/line_scan_trigger_suite.h"

namespace tarv::test_support::line_scan_suite {
namespace {

const LineScanImagePath kOrlandry{"Orlandry", 1, 64, 32, 2, 4, "Orlandry.hap"};

TARV_LINE_SCAN_IMAGE_PATH_SUITES(kOrlandry);

const LineScanTriggerApplet orlandry{"Orlandry", TARV_APPLET_PATH, 1, "Device1_Process1_Trigger_"};

}  // namespace
}  // namespace tarv::test_support::line_scan_suite

TARV_LINE_SCAN_TRIGGER_SUITE(Orlandry, tarv::test_support::line_scan_suite::orlandry)

namespace tarv::test_support::gray_line_scan_suite {

// The simulator suite is the 12-pixel clock's; Orlandry's 20-pixel simulator has its own test.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GrayLineScanSimulatorTest);
INSTANTIATE_TEST_SUITE_P(Port0, GrayLineScanLookupTest, testing::Values(0));

}  // namespace tarv::test_support::gray_line_scan_suite
