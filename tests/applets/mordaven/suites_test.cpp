// Mordaven under the single-camera area-scan status suite (the fill level over its two DRAM buffers, the
// camera status words, the channel arrays and its identity, 12 bits) and the gray 4096-entry table suite
// on its one port.
#include "mordaven/definition.h"
#include "mordaven/tables/tables.h"
#include "tarv/test_support/gray_line_scan_simulator_lut_suite.h"
#include "tarv/test_support/single_camera_area_suite.h"

namespace tarv::test_support::single_camera_area_suite {
namespace {

const SingleCameraArea kMordaven{"Mordaven", tarv::mordaven::registerList, 139, 12,
                                 tarv::mordaven::kHardwareAppletFile};

INSTANTIATE_TEST_SUITE_P(Mordaven, SingleCameraAreaStatus, testing::Values(&kMordaven), areaName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SingleCameraAreaStartUp);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SingleCameraAreaDispatch);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SingleCameraAreaTree);

}  // namespace
}  // namespace tarv::test_support::single_camera_area_suite

namespace tarv::test_support::gray_line_scan_suite {
namespace {

INSTANTIATE_TEST_SUITE_P(Port, GrayLineScanLookupTest, testing::Values(0));
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GrayLineScanSimulatorTest);

}  // namespace
}  // namespace tarv::test_support::gray_line_scan_suite
