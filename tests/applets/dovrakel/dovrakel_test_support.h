// What Dovrakel's end-to-end tests share: Dovrakel.so of this build as the SDK loads it and the simulated
// board's controls (tests/support).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "tarv/host/applet.h"
#include "tarv/test_support/host_session.h"
#include "tarv/test_support/scoped_environment.h"
#include "tarv/test_support/scratch_dir.h"
#include "zolbin_sim.h"

namespace dovrakel_test {

using tarv::host::Applet;
using tarv::host::AppletLibrary;
using tarv::host::TraceEntry;
using tarv::test_support::kSkipDefaults;
using tarv::test_support::ScopedEnvironment;
using tarv::test_support::ScopedWorkingDirectory;
using tarv::test_support::ScratchDir;
using DovrakelTest = tarv::test_support::SimulatedBoardTest;

inline tarv::host::SimulatedBoard& board() {
    return tarv::test_support::simulatedBoard();
}

inline std::unique_ptr<Applet> start(std::int32_t flags = 0, std::int32_t* errorWord = nullptr,
                                     std::shared_ptr<AppletLibrary> lib = nullptr) {
    if (!lib) lib = tarv::test_support::appletLibrary(TARV_APPLET_PATH);
    return Applet::start(std::move(lib), nullptr, flags, errorWord);
}

}  // namespace dovrakel_test
