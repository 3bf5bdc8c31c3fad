// Jorvesse under the single-camera area-scan suites: shading parameters and configuration files.
#include "tarv/test_support/single_camera_area_suite.h"

namespace {

using tarv::test_support::SingleCameraArea;
using tarv::test_support::SingleCameraAreaTest;

// Normalisation up to 255 (8-bit levels); regions up to x + width 16384.
INSTANTIATE_TEST_SUITE_P(Jorvesse, SingleCameraAreaTest,
                         testing::Values(SingleCameraArea{"Jorvesse", 255.0, 16384}),
                         [](const testing::TestParamInfo<SingleCameraArea>& info) {
                             return info.param.name;
                         });

}  // namespace
