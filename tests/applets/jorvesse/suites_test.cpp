// Jorvesse under the single-camera area-scan suites: start-up and registry, dispatch, status values and
// the shape of its tree, with Jorvesse's register list, its 157 image registers and 8 bits per pixel.
#include "jorvesse/definition.h"
#include "jorvesse/tables/tables.h"
#include "tarv/test_support/single_camera_area_suite.h"

namespace tarv::test_support::single_camera_area_suite {
namespace {

const SingleCameraArea kJorvesse{"Jorvesse", tarv::jorvesse::registerList, 157, 8,
                                 tarv::jorvesse::kHardwareAppletFile};

INSTANTIATE_TEST_SUITE_P(Jorvesse, SingleCameraAreaStartUp, testing::Values(&kJorvesse), areaName);
INSTANTIATE_TEST_SUITE_P(Jorvesse, SingleCameraAreaDispatch, testing::Values(&kJorvesse), areaName);
INSTANTIATE_TEST_SUITE_P(Jorvesse, SingleCameraAreaStatus, testing::Values(&kJorvesse), areaName);
INSTANTIATE_TEST_SUITE_P(Jorvesse, SingleCameraAreaTree, testing::Values(&kJorvesse), areaName);

}  // namespace
}  // namespace tarv::test_support::single_camera_area_suite
