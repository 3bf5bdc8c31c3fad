// A started Cindara on a clean simulated board (trace cleared after start-up), per port, with the
// design-parameter names of a port and the writes the board accepted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../../../support/tarv/test_support/port_test.h"
#include "../cindara_test_support.h"
#include "tarv/kit/fg_ids.h"

namespace cindara_image_path_test {

using namespace tarv::kit::fg;  // FG ids

constexpr int kPorts = 2;

using cindara_test::board;
using tarv::test_support::accepted;
using tarv::test_support::process;
using tarv::test_support::Write;

class ImagePathTest : public tarv::test_support::PortTest {
  protected:
    ImagePathTest() : PortTest(TARV_APPLET_PATH) {}

    std::uint32_t reg(const std::string& rest) {
        const auto v = board().read<std::uint32_t>(process(port(), rest), port());
        EXPECT_TRUE(v.has_value()) << rest;
        return v.value_or(0xFFFFFFFF);
    }
};

}  // namespace cindara_image_path_test
