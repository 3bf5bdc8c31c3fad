// Elvanor under the line-scan image path suites: two ports, lines of 8 to 16384 pixels in steps of 4, one
// DRAM buffer and two line-mirror memories per port.
#include "tarv/test_support/line_scan_image_path_suite.h"

namespace tarv::test_support::line_scan_suite {
namespace {

const LineScanImagePath kElvanor{"Elvanor", 2, 8, 4, 1, 2, "Elvanor.hap"};

TARV_LINE_SCAN_IMAGE_PATH_SUITES(kElvanor);

}  // namespace
}  // namespace tarv::test_support::line_scan_suite
