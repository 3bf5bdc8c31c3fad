// Helmsary under the single-camera area-scan suites: shading parameters and configuration files.
#include "tarv/test_support/single_camera_area_suite.h"

namespace {

using tarv::test_support::SingleCameraArea;
using tarv::test_support::SingleCameraAreaTest;

// Normalisation up to 1023 (10-bit levels); regions up to x + width 16288.
INSTANTIATE_TEST_SUITE_P(Helmsary, SingleCameraAreaTest,
                         testing::Values(SingleCameraArea{"Helmsary", 1023.0, 16288}),
                         [](const testing::TestParamInfo<SingleCameraArea>& info) {
                             return info.param.name;
                         });

}  // namespace
