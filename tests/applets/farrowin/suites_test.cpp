// Farrowin under the line-scan suites: the trigger on its own slots, and the image path of two ports with
// lines of 32 to 16384 pixels in steps of 16, two DRAM buffers and four line-mirror memories per port.
#include "tarv/test_support/line_scan_image_path_suite.h"
#include "tarv/test_support/line_scan_trigger_suite.h"

namespace {

const tarv::test_support::LineScanTriggerApplet farrowin{"Farrowin", TARV_APPLET_PATH, 2,
                                                         "Device1_Process2_Trigger_"};

}  // namespace

TARV_LINE_SCAN_TRIGGER_SUITE(Farrowin, farrowin)

namespace tarv::test_support::line_scan_suite {
namespace {

const LineScanImagePath kFarrowin{"Farrowin", 2, 32, 16, 2, 4, "Farrowin.hap"};

TARV_LINE_SCAN_IMAGE_PATH_SUITES(kFarrowin);

}  // namespace
}  // namespace tarv::test_support::line_scan_suite
