// A fixture for an applet's shading through the exports on the simulated board: the applet of
// TARV_APPLET_PATH (each test target gives it) started on a clean board, the trace and gatrix's log cleared;
// when the test ends no gatrix buffer may be left.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "gatrix_sim.h"
#include "tarv/host/applet.h"
#include "tarv/test_support/host_session.h"
#include "tarv/test_support/scoped_environment.h"
#include "tarv/test_support/scratch_dir.h"

namespace tarv::test_support {

class ShadingSession : public ::testing::Test {
  protected:
    void SetUp() override {
        simulatedBoard().reset();
        gatrix_sim_reset();
        applet = host::Applet::start(appletLibrary(TARV_APPLET_PATH));
        ASSERT_NE(applet, nullptr);
        simulatedBoard().clearTrace();
        gatrix_sim_reset();
    }
    void TearDown() override {
        applet.reset();
        EXPECT_EQ(gatrix_sim_live_buffers(), 0) << "a gatrix buffer was not released";
        simulatedBoard().reset();
    }

    ScratchDir scratch;
    ScopedTempDirectory temporaryFiles{scratch.path()};  // the coefficient files land beside the images
    std::unique_ptr<host::Applet> applet;
};

}  // namespace tarv::test_support
