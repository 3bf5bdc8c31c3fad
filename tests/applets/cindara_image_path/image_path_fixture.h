// A started Cindara on a clean simulated board (trace cleared after start-up), per port, with the
// design-parameter names of a port and the writes the board accepted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../../support/tarv/test_support/board_writes.h"
#include "../cindara/cindara_test_support.h"
#include "tarv/kit/fg_ids.h"

namespace cindara_image_path_test {

using namespace tarv::kit::fg;  // FG ids

constexpr int kPorts = 2;

using cindara_test::board;

// A design parameter of the port's process: "Device1_Process<port>_" + rest.
inline std::string process(int port, const std::string& rest) {
    return "Device1_Process" + std::to_string(port) + "_" + rest;
}

using tarv::test_support::accepted;
using tarv::test_support::Write;

class ImagePathTest : public testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        board().reset();
        applet = cindara_test::start();
        ASSERT_NE(applet, nullptr);
        board().clearTrace();
    }
    void TearDown() override { board().reset(); }

    int port() const { return GetParam(); }
    int otherPort() const { return 1 - port(); }
    std::int32_t setInt(std::int32_t id, std::int32_t v) { return applet->set(id, v, port()); }
    std::int32_t setReal(std::int32_t id, double v) { return applet->set(id, v, port()); }
    template <class T>
    T get(std::int32_t id, int onPort = -1) {
        T value{};
        EXPECT_EQ(applet->get(id, &value, onPort < 0 ? port() : onPort), 0) << "get " << id;
        return value;
    }
    // A write of the port's process with the port as DMA index.
    Write w(const std::string& rest, std::uint64_t value) const {
        return {process(port(), rest), port(), value};
    }
    std::uint32_t reg(const std::string& rest) {
        const auto v = board().read<std::uint32_t>(process(port(), rest), port());
        EXPECT_TRUE(v.has_value()) << rest;
        return v.value_or(0xFFFFFFFF);
    }
    ParameterNode& node(std::int32_t id, int onPort = -1) {
        ParameterNode* n =
            tarv::test_support::findNode(applet->parameterInfo(onPort < 0 ? port() : onPort), id);
        if (n == nullptr) throw std::runtime_error("no node " + std::to_string(id));
        return *n;
    }

    std::unique_ptr<tarv::host::Applet> applet;
};

}  // namespace cindara_image_path_test
