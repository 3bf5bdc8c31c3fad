// What Cindara's end-to-end tests share: Cindara.so of this build as the SDK loads it, the simulated
// board's controls and a fixture that starts every test with a clean trace.
#pragma once

#include <gtest/gtest.h>

// By path from here: the Cindara suites of other folders include this header, some without the
// test-support target.
#include "../../support/tarv/test_support/applet_suite.h"
#include "zolbin_sim.h"

namespace cindara_test {

using namespace tarv::test_support::applet_suite;
// Every test starts with a clean trace and without scripts or injected failures.
using CindaraTest = tarv::test_support::SimulatedBoardTest;

}  // namespace cindara_test
