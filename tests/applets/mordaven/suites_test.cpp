// Mordaven under the single-camera area-scan suites: dispatch over its 132 rows (48 read-only, 7 answered by
// the SDK, the description query), the status values (the fill level over its two DRAM buffers, the camera
// status words, the channel arrays and its identity, 12 bits); and the gray 4096-entry table suite on its
// one port.
#include "mordaven/definition.h"
#include "mordaven/tables/tables.h"
#include "tarv/test_support/gray_line_scan_simulator_lut_suite.h"
#include "tarv/test_support/single_camera_area_suite.h"

namespace tarv::test_support::single_camera_area_suite {
namespace {

// The white balance's and the colour tables' ids are not Mordaven's; its own description is the custom
// shift's.
SingleCameraArea mordavenRecord() {
    SingleCameraArea a{"Mordaven", tarv::mordaven::registerList, 151, 12,
                       tarv::mordaven::kHardwareAppletFile};
    a.dispatch = tarv::mordaven::dispatchRows;
    a.dispatchRowCount = 132;
    a.unknownIds = {999, FG_SCALINGFACTOR_RED, FG_LUT_VALUE_RED};
    a.ownDescription = {"FG_CUSTOM_BIT_SHIFT_RIGHT",
                        "Define a custom right bit shift. Set FG_BITALIGNEMENT to custom."};
    return a;
}

const SingleCameraArea kMordaven = mordavenRecord();

INSTANTIATE_TEST_SUITE_P(Mordaven, SingleCameraAreaDispatch, testing::Values(&kMordaven), areaName);
INSTANTIATE_TEST_SUITE_P(Mordaven, SingleCameraAreaStatus, testing::Values(&kMordaven), areaName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SingleCameraAreaStartUp);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SingleCameraAreaTree);

}  // namespace
}  // namespace tarv::test_support::single_camera_area_suite

namespace tarv::test_support::gray_line_scan_suite {
namespace {

INSTANTIATE_TEST_SUITE_P(Port, GrayLineScanLookupTest, testing::Values(0));
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GrayLineScanSimulatorTest);

}  // namespace
}  // namespace tarv::test_support::gray_line_scan_suite
