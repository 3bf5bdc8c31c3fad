// Lunderac under the single-camera area-scan suites: dispatch over the Bayer form's 136 rows (48 read-only,
// 7 answered by the SDK, the description query), the status values (the fill level over its two DRAM
// buffers, the camera status words, the channel arrays, 12 bits per colour component), and the simulator of
// 12 pixels per clock. The set's start-up and tree suites hold the gray form's registry and tree; Lunderac's
// own tests cover those (startup_test.cpp, tree_test.cpp).
#include "lunderac/definition.h"
#include "lunderac/tables/tables.h"
#include "tarv/kit/single_camera_area/bayer_tables.h"
#include "tarv/test_support/single_camera_area_suite.h"
#include "tarv/test_support/twelve_pixel_simulator_suite.h"

namespace tarv::test_support::single_camera_area_suite {
namespace {

SingleCameraArea lunderacRecord() {
    SingleCameraArea a{"Lunderac",
                       tarv::lunderac::registerList,
                       150,
                       12,
                       tarv::lunderac::kHardwareAppletFile,
                       "Device1_Process0_12BitSelector_PixelFormat_SelectSource"};
    a.dispatch = kit::single_camera_area::bayerDispatchRows;
    a.dispatchRowCount = 136;
    a.unknownIds = {999, FG_LUT_VALUE, 200396};
    a.ownDescription = {"FG_SCALINGFACTOR_GREEN", "Green gain of the Bayer white balancing."};
    return a;
}

const SingleCameraArea kLunderac = lunderacRecord();

INSTANTIATE_TEST_SUITE_P(Lunderac, SingleCameraAreaDispatch, testing::Values(&kLunderac), areaName);
INSTANTIATE_TEST_SUITE_P(Lunderac, SingleCameraAreaStatus, testing::Values(&kLunderac), areaName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SingleCameraAreaStartUp);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SingleCameraAreaTree);

}  // namespace
}  // namespace tarv::test_support::single_camera_area_suite

namespace tarv::test_support::single_camera_image_path {
namespace {

INSTANTIATE_TEST_SUITE_P(Port, TwelvePixelSimulator, testing::Values(0));

}  // namespace
}  // namespace tarv::test_support::single_camera_image_path
