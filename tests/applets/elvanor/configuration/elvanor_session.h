// An Elvanor started on a clean simulated board (defaults applied), with typed access to its parameters
// and to the registers the board holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "tarv/host/applet.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/port_test.h"

namespace elvanor_complete_test {

using tarv::host::Applet;
using tarv::test_support::process;
using tarv::test_support::simulatedBoard;

constexpr std::int32_t kPorts = 2;

class ElvanorSession : public tarv::test_support::SimulatedBoardTest {
  protected:
    void SetUp() override {
        SimulatedBoardTest::SetUp();
        applet = tarv::test_support::startApplet();
        ASSERT_NE(applet, nullptr);
    }
    void TearDown() override {
        applet.reset();
        simulatedBoard().reset();
    }

    template <class T>
    T get(std::int32_t id, std::int32_t port) {
        return tarv::test_support::valueOf<T>(*applet, id, port);
    }
    // A register of the port's DMA index as the board holds it (all ones, or -1.0, when it cannot be read).
    static std::uint32_t word(const std::string& name, std::int32_t port) {
        return simulatedBoard().read<std::uint32_t>(name, port).value_or(0xFFFFFFFFu);
    }
    static double real(const std::string& name, std::int32_t port) {
        return simulatedBoard().read<double>(name, port).value_or(-1.0);
    }

    std::unique_ptr<Applet> applet;
};

}  // namespace elvanor_complete_test
