// Kalmirot under the single-camera area-scan status suite: the fill level over its two DRAM buffers, the
// camera status words, the channel arrays and its identity (10 bits per colour component). The set's
// start-up, dispatch and tree suites hold the gray form's registry and tree; Kalmirot's own tests cover
// those (startup_test.cpp, tree_test.cpp, dispatch_info_test.cpp).
#include "kalmirot/definition.h"
#include "kalmirot/tables/tables.h"
#include "tarv/test_support/single_camera_area_suite.h"

namespace tarv::test_support::single_camera_area_suite {
namespace {

const SingleCameraArea kKalmirot{"Kalmirot", tarv::kalmirot::registerList, 152, 10,
                                 tarv::kalmirot::kHardwareAppletFile};

INSTANTIATE_TEST_SUITE_P(Kalmirot, SingleCameraAreaStatus, testing::Values(&kKalmirot), areaName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SingleCameraAreaStartUp);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SingleCameraAreaDispatch);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SingleCameraAreaTree);

}  // namespace
}  // namespace tarv::test_support::single_camera_area_suite
