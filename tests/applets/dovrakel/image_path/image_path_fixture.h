// A started Dovrakel on a clean simulated board, one port per test.
#pragma once

#include <cstdint>

#include "../dovrakel_test_support.h"
#include "tarv/abi/records.h"
#include "tarv/test_support/port_test.h"

namespace dovrakel_image_path_test {

using namespace tarv::test_support::port_suite;

constexpr int kPorts = 2;

using dovrakel_test::board;

class ImagePathTest : public tarv::test_support::PortTest {
  protected:
    ImagePathTest() : PortTest(TARV_APPLET_PATH) {}
};

}  // namespace dovrakel_image_path_test
