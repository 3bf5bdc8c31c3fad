// Helmsary under the single-camera area-scan suites: shading parameters and configuration files.
#include "tarv/test_support/single_camera_configuration_suite.h"

namespace {

using tarv::test_support::SingleCameraConfiguration;
using tarv::test_support::SingleCameraConfigurationTest;

// Normalisation up to 1023 (10-bit levels); regions up to x + width 16288.
INSTANTIATE_TEST_SUITE_P(Helmsary, SingleCameraConfigurationTest,
                         testing::Values(SingleCameraConfiguration{"Helmsary", 1023.0, 16288}),
                         [](const testing::TestParamInfo<SingleCameraConfiguration>& info) {
                             return info.param.name;
                         });

}  // namespace
