// Istrevan under the single-camera area-scan suites: start-up and registry, dispatch, status values and
// the shape of its tree, with Istrevan's register list, its 161 image registers and 12 bits per pixel.
#include "istrevan/definition.h"
#include "istrevan/tables/tables.h"
#include "tarv/test_support/single_camera_area_suite.h"

namespace tarv::test_support::single_camera_area_suite {
namespace {

// The image's registers by name begin with the 12-bit selector.
const SingleCameraArea kIstrevan{"Istrevan",
                                 tarv::istrevan::registerList,
                                 161,
                                 12,
                                 tarv::istrevan::kHardwareAppletFile,
                                 "Device1_Process0_12BitSelector_PixelFormat_SelectSource"};

INSTANTIATE_TEST_SUITE_P(Istrevan, SingleCameraAreaStartUp, testing::Values(&kIstrevan), areaName);
INSTANTIATE_TEST_SUITE_P(Istrevan, SingleCameraAreaDispatch, testing::Values(&kIstrevan), areaName);
INSTANTIATE_TEST_SUITE_P(Istrevan, SingleCameraAreaStatus, testing::Values(&kIstrevan), areaName);
INSTANTIATE_TEST_SUITE_P(Istrevan, SingleCameraAreaTree, testing::Values(&kIstrevan), areaName);

}  // namespace
}  // namespace tarv::test_support::single_camera_area_suite
