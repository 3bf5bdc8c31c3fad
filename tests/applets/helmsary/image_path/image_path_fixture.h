// A started Helmsary on a clean simulated board (trace cleared after start-up), on its one port: the
// single-camera image-path fixture with Helmsary's library.
#pragma once

#include "tarv/test_support/single_camera_image_path.h"

namespace helmsary_image_path_test {

using namespace tarv::test_support::single_camera_image_path;

}  // namespace helmsary_image_path_test
