// What the applets' own end-to-end suites share under the short names they use: the applet of this build
// (TARV_APPLET_PATH) as the SDK loads it, the simulated board's controls, scoped environment variables and
// working directories, and scratch directories. A suite's namespace takes them with a using-directive.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "applet_session.h"
#include "host_session.h"
#include "scoped_environment.h"
#include "scratch_dir.h"
#include "tarv/host/applet.h"

namespace tarv::test_support {

namespace applet_suite {

using host::Applet;
using host::AppletLibrary;
using host::SimulatedBoard;
using host::TraceEntry;
using test_support::kSkipDefaults;
using test_support::readFile;
using test_support::ScopedEnvironment;
using test_support::ScopedWorkingDirectory;
using test_support::ScratchDir;

// The library of this build, loaded once per process.
inline std::shared_ptr<host::AppletLibrary> library() {
    return appletUnderTest();
}

// The simulated board of the SDK instance the applet loads, attached once per process.
inline host::SimulatedBoard& board() {
    return simulatedBoard();
}

// The applet started with Std_entry's flags; errorWord receives start-up's code.
inline std::unique_ptr<host::Applet> start(std::int32_t flags = 0, std::int32_t* errorWord = nullptr,
                                           std::shared_ptr<host::AppletLibrary> lib = appletUnderTest()) {
    return startApplet(flags, errorWord, std::move(lib));
}

}  // namespace applet_suite

}  // namespace tarv::test_support
