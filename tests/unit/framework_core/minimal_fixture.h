// The minimal applets on the simulated board through the host side: the library loaded as the SDK loads
// it, once per process, talked to only through its exports; the trace of the SDK instance it loaded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tarv/host/applet.h"
#include "tarv/test_support/host_session.h"
#include "tarv/test_support/scoped_environment.h"
#include "tarv_hw_sim.h"
#include "zolbin_sim.h"

namespace core_test {

using tarv::host::Applet;
using tarv::host::AppletExports;
using tarv::host::SimulatedBoard;
using tarv::test_support::ScopedEnvironment;

inline SimulatedBoard& sdk() {
    return tarv::test_support::simulatedBoard();
}

// Each test starts with a clean SDK trace, hardware-applet counters and raw register space; the objects
// it started are freed through Fg_FreeGrabber at its end, after which no SDK handle or hardware applet
// may be left.
class MinimalAppletTest : public ::testing::Test {
  protected:
    static std::shared_ptr<tarv::host::AppletLibrary> library() {
        return tarv::test_support::appletLibrary(MINIMAL_APPLET_PATH);
    }
    static const AppletExports& exports() { return library()->exports(); }
    // The board token the objects are started on.
    static void* board() { return Applet::defaultBoard(); }

    void SetUp() override {
        library();
        sdk().reset();
        zolbin_sim_reset_counters();
        tarv_hw_sim_reset();
    }
    void TearDown() override {
        for (const auto& applet : applets_) {
            if (applet->object() != nullptr) {
                EXPECT_EQ(applet->free(), 0);
            }
        }
        applets_.clear();
        EXPECT_EQ(sdk().liveHandles(), 0);
        EXPECT_EQ(zolbin_sim_live_count(), 0);
    }

    // Std_entry on the test board with the caller's error word; null when it answers null. The object
    // lives until the end of the test.
    Applet* start(std::int32_t flags = 0, std::int32_t* error = nullptr) {
        std::unique_ptr<Applet> applet = Applet::start(library(), board(), flags, error);
        if (!applet) return nullptr;
        applets_.push_back(std::move(applet));
        return applets_.back().get();
    }

  private:
    std::vector<std::unique_ptr<Applet>> applets_;
};

}  // namespace core_test
