// A started Elvanor on a clean simulated board (trace cleared after start-up), one port per test.
#pragma once

#include <cstdint>
#include <string>

#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/port_test.h"

namespace elvanor_simulator_lut_test {

using namespace tarv::kit::fg;  // FG ids
using tarv::host::TraceEntry;
using tarv::test_support::accepted;
using tarv::test_support::process;
using tarv::test_support::Write;

constexpr int kPorts = 2;
constexpr std::int32_t kInjected = -4711;

inline tarv::host::SimulatedBoard& board() {
    return tarv::test_support::simulatedBoard();
}

class ElvanorPortTest : public tarv::test_support::PortTest {
  protected:
    ElvanorPortTest() : PortTest(TARV_APPLET_PATH) {}

    std::int32_t access(std::int32_t id) { return node(id).access; }
};

}  // namespace elvanor_simulator_lut_test
