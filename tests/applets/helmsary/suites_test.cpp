// Helmsary under the single-camera area-scan suites: start-up and registry, dispatch, status values and
// the shape of its tree, with Helmsary's register list, its 161 image registers and 10 bits per pixel.
#include "helmsary/definition.h"
#include "helmsary/tables/tables.h"
#include "tarv/test_support/single_camera_area_suite.h"

namespace tarv::test_support::single_camera_area_suite {
namespace {

const SingleCameraArea kHelmsary{"Helmsary", tarv::helmsary::registerList, 161, 10,
                                 tarv::helmsary::kHardwareAppletFile};

INSTANTIATE_TEST_SUITE_P(Helmsary, SingleCameraAreaStartUp, testing::Values(&kHelmsary), areaName);
INSTANTIATE_TEST_SUITE_P(Helmsary, SingleCameraAreaDispatch, testing::Values(&kHelmsary), areaName);
INSTANTIATE_TEST_SUITE_P(Helmsary, SingleCameraAreaStatus, testing::Values(&kHelmsary), areaName);
INSTANTIATE_TEST_SUITE_P(Helmsary, SingleCameraAreaTree, testing::Values(&kHelmsary), areaName);

}  // namespace
}  // namespace tarv::test_support::single_camera_area_suite
