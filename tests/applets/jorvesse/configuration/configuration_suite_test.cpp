// Jorvesse under the single-camera area-scan suites: shading parameters and configuration files.
#include "tarv/test_support/single_camera_configuration_suite.h"

namespace {

using tarv::test_support::SingleCameraConfiguration;
using tarv::test_support::SingleCameraConfigurationTest;

// Normalisation up to 255 (8-bit levels); regions up to x + width 16384.
INSTANTIATE_TEST_SUITE_P(Jorvesse, SingleCameraConfigurationTest,
                         testing::Values(SingleCameraConfiguration{"Jorvesse", 255.0, 16384}),
                         [](const testing::TestParamInfo<SingleCameraConfiguration>& info) {
                             return info.param.name;
                         });

}  // namespace
