// A started RGB line-scan applet (Elvanor; Nestrova's program builds the lookup-table and white-balance
// tests too) on a clean simulated board (trace cleared after start-up), one port per test.
#pragma once

#include <cstdint>
#include <string>

#include "tarv/abi/records.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/port_test.h"

namespace elvanor_simulator_lut_test {

using namespace tarv::test_support::port_suite;

// The ports of the applet under test: Elvanor's two unless the test program names another count.
#ifndef TARV_TEST_PORTS
#define TARV_TEST_PORTS 2
#endif
constexpr int kPorts = TARV_TEST_PORTS;

inline tarv::host::SimulatedBoard& board() {
    return tarv::test_support::simulatedBoard();
}

class ElvanorPortTest : public tarv::test_support::PortTest {
  protected:
    ElvanorPortTest() : PortTest(TARV_APPLET_PATH) {}

    std::int32_t access(std::int32_t id) { return node(id).access; }
};

}  // namespace elvanor_simulator_lut_test
