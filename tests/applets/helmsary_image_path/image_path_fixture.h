// A started Helmsary on a clean simulated board (trace cleared after start-up), on its one port, with the
// design-parameter names of its image path (Process0) and the writes the board accepted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/port_test.h"

namespace helmsary_image_path_test {

using namespace tarv::kit::fg;  // FG ids

using tarv::test_support::accepted;
using tarv::test_support::process;
using tarv::test_support::simulatedBoard;
using tarv::test_support::Write;

// Writes of the image path, by the rest of their Process0 names.
using Writes = tarv::test_support::ProcessWrites;

class ImagePathTest : public tarv::test_support::PortTest {
  protected:
    ImagePathTest() : PortTest(TARV_APPLET_PATH) {}

    std::int32_t intMax(std::int32_t id) { return node(id).value.int32Value.max; }
    double realMax(std::int32_t id) { return node(id).value.doubleValue.max; }
};

}  // namespace helmsary_image_path_test
