// A started Dovrakel on a clean simulated board, one port per test.
#pragma once

#include <cstdint>

#include "../dovrakel/dovrakel_test_support.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/port_test.h"

namespace dovrakel_image_path_test {

using namespace tarv::kit::fg;  // FG ids
using tarv::host::TraceEntry;
using tarv::test_support::accepted;
using tarv::test_support::process;
using tarv::test_support::Write;

constexpr int kPorts = 2;
constexpr std::int32_t kInjected = -4711;

using dovrakel_test::board;

class ImagePathTest : public tarv::test_support::PortTest {
  protected:
    ImagePathTest() : PortTest(TARV_APPLET_PATH) {}
};

}  // namespace dovrakel_image_path_test
