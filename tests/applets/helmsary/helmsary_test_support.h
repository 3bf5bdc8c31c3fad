// What Helmsary's end-to-end tests share: Helmsary.so of this build as the SDK loads it, the simulated
// board's controls and a fixture that starts every test with a clean trace.
#pragma once

#include <gtest/gtest.h>

// By path from here: later Helmsary suites of other folders include this header too.
#include "../../support/tarv/test_support/applet_suite.h"
#include "zolbin_sim.h"

namespace helmsary_test {

using namespace tarv::test_support::applet_suite;
// Every test starts with a clean trace and without scripts or injected failures.
using HelmsaryTest = tarv::test_support::SimulatedBoardTest;

}  // namespace helmsary_test
