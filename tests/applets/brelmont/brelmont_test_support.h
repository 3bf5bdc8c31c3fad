// What Brelmont's end-to-end tests share: the library as the SDK loads it, the simulated board's
// controls, and (from the shared test support) scoped environment variables and working directories and
// scratch directories for copies of the library, "inspect.conf" files and hardware-applet files.
#pragma once

#include <gtest/gtest.h>

// By path from here: the Brelmont suites of other folders include this header, some without the
// test-support target.
#include "../../support/tarv/test_support/applet_suite.h"
#include "zolbin_sim.h"

namespace brelmont_test {

using namespace tarv::test_support::applet_suite;
// Every test starts with a clean trace and without scripts or injected failures.
using BrelmontTest = tarv::test_support::SimulatedBoardTest;

}  // namespace brelmont_test
