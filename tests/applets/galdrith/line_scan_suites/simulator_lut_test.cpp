// Galdrith's camera simulator and its gray lookup tables under the gray line-scan suites, on both ports.
#include "tarv/test_support/gray_line_scan_simulator_lut_suite.h"

namespace tarv::test_support::gray_line_scan_suite {

INSTANTIATE_TEST_SUITE_P(Ports, GrayLineScanSimulatorTest, testing::Values(0, 1));
INSTANTIATE_TEST_SUITE_P(Ports, GrayLineScanLookupTest, testing::Values(0, 1));

}  // namespace tarv::test_support::gray_line_scan_suite
