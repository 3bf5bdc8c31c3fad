// What Brelmont's end-to-end tests share: the library as the SDK loads it, the simulated board's
// controls, and (from the shared test support) scoped environment variables and working directories and
// scratch directories for copies of the library, "inspect.conf" files and hardware-applet files.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

// By path from here: the Brelmont suites of other folders include this header without linking the
// test-support target.
#include "../../support/tarv/test_support/host_session.h"
#include "../../support/tarv/test_support/scoped_environment.h"
#include "../../support/tarv/test_support/scratch_dir.h"
#include "tarv/host/applet.h"
#include "zolbin_sim.h"

namespace brelmont_test {

using tarv::host::Applet;
using tarv::host::AppletLibrary;
using tarv::host::SimulatedBoard;
using tarv::test_support::readFile;
using tarv::test_support::ScopedEnvironment;
using tarv::test_support::ScopedWorkingDirectory;
using tarv::test_support::ScratchDir;

// Brelmont.so of this build, loaded once per process.
inline std::shared_ptr<AppletLibrary> library() {
    return tarv::test_support::appletLibrary(TARV_APPLET_PATH);
}

// The simulated board of the SDK instance the applet loads, attached once per process.
inline SimulatedBoard& board() {
    return tarv::test_support::simulatedBoard();
}

inline std::unique_ptr<Applet> start(std::int32_t flags = 0, std::int32_t* errorWord = nullptr,
                                     std::shared_ptr<AppletLibrary> lib = library()) {
    return Applet::start(std::move(lib), nullptr, flags, errorWord);
}

// Every test starts with a clean trace and without scripts or injected failures.
class BrelmontTest : public ::testing::Test {
  protected:
    void SetUp() override { board().reset(); }
};

}  // namespace brelmont_test
