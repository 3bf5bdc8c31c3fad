// What Cindara's end-to-end tests share: Cindara.so of this build as the SDK loads it, the simulated
// board's controls and a fixture that starts every test with a clean trace.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "../../support/tarv/test_support/host_session.h"
#include "../../support/tarv/test_support/scoped_environment.h"
#include "../../support/tarv/test_support/scratch_dir.h"
#include "tarv/host/applet.h"
#include "zolbin_sim.h"

namespace cindara_test {

using tarv::host::Applet;
using tarv::host::AppletLibrary;
using tarv::host::SimulatedBoard;
using tarv::host::TraceEntry;
using tarv::test_support::ScopedEnvironment;
using tarv::test_support::ScopedWorkingDirectory;
using tarv::test_support::ScratchDir;

inline std::shared_ptr<AppletLibrary> library() {
    return tarv::test_support::appletLibrary(TARV_APPLET_PATH);
}

inline SimulatedBoard& board() {
    return tarv::test_support::simulatedBoard();
}

inline std::unique_ptr<Applet> start(std::int32_t flags = 0, std::int32_t* errorWord = nullptr,
                                     std::shared_ptr<AppletLibrary> lib = library()) {
    return Applet::start(std::move(lib), nullptr, flags, errorWord);
}

// Flag bit 0 of Std_entry: the defaults are skipped.
constexpr std::int32_t kSkipDefaults = 1;

class CindaraTest : public ::testing::Test {
  protected:
    void SetUp() override { board().reset(); }
};

}  // namespace cindara_test
