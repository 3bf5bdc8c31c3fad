// Nestrova under the line-scan suites: one port, lines of 32 to 16384 pixels in steps of 16, three DRAM
// buffers and eight line-mirror memories; the digital outputs and input status are Process1's.
#include "tarv/test_support/line_scan_image_path_suite.h"
#include "tarv/test_support/line_scan_trigger_suite.h"

namespace tarv::test_support::line_scan_suite {
namespace {

const LineScanImagePath kNestrova{"Nestrova", 1, 32, 16, 3, 8, "Nestrova.hap"};

TARV_LINE_SCAN_IMAGE_PATH_SUITES(kNestrova);

const LineScanTriggerApplet nestrova{"Nestrova", TARV_APPLET_PATH, 1, "Device1_Process1_Trigger_"};

}  // namespace
}  // namespace tarv::test_support::line_scan_suite

TARV_LINE_SCAN_TRIGGER_SUITE(Nestrova, tarv::test_support::line_scan_suite::nestrova)
