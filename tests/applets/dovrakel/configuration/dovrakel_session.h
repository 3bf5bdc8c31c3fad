// A Dovrakel started on the simulated board (defaults applied) and typed access to its parameters and
// registers through the exports.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarv/host/applet.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/host_session.h"
#include "tarv/test_support/lut_tables.h"
#include "tarv/test_support/scratch_dir.h"

namespace dovrakel_complete_test {

using tarv::host::Applet;
using tarv::test_support::simulatedBoard;

// Gives each Dovrakel test a freshly started applet on a reset simulated board, plus register-name
// builders. SetUp resets the board and then starts with flags 0, so the defaults run. TearDown
// releases the applet before resetting the board. get reads a parameter through the applet, while
// registerValue and hardwareTable read what the board holds.
constexpr std::int32_t kPorts = 2;

inline std::string process(std::int32_t port, const std::string& leaf) {
    return "Device1_Process" + std::to_string(port) + "_" + leaf;
}
inline std::string triggerCam(std::int32_t port, const std::string& leaf) {
    // The process is always 2 and the port only picks the TriggerCam block: port 1 and "X" give
    // "Device1_Process2_Trigger_TriggerCam1_X".
    return "Device1_Process2_Trigger_TriggerCam" + std::to_string(port) + "_" + leaf;
}

class DovrakelSession : public ::testing::Test {
  protected:
    void SetUp() override {
        simulatedBoard().reset();
        applet = start(0);
        ASSERT_NE(applet, nullptr);
    }
    void TearDown() override {
        applet.reset();
        simulatedBoard().reset();
    }

    // The flags go straight to Applet::start; the tests pass 1 to skip the defaults.
    static std::unique_ptr<Applet> start(std::int32_t flags) {
        return Applet::start(tarv::test_support::appletLibrary(TARV_APPLET_PATH), nullptr, flags);
    }
    template <class T>
    T get(std::int32_t id, std::int32_t port) {
        return tarv::test_support::valueOf<T>(*applet, id, port);
    }
    static std::uint32_t registerValue(const std::string& name, std::int32_t port) {
        // A register the board cannot read gives 0xFFFFFFFF, so it fails comparisons instead of
        // passing as 0.
        return simulatedBoard().read<std::uint32_t>(name, port).value_or(0xFFFFFFFFu);
    }
    // A colour table of the port as the board holds it.
    static std::vector<std::uint32_t> hardwareTable(std::int32_t port, char colour) {
        return tarv::test_support::boardTable(
            process(port, std::string("LookupTable_") + colour + "_LUTcontent"), port);
    }

    std::unique_ptr<Applet> applet;
};

}  // namespace dovrakel_complete_test
