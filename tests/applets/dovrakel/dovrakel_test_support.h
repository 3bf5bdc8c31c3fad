// What Dovrakel's end-to-end tests share: Dovrakel.so of this build as the SDK loads it and the simulated
// board's controls (tests/support).
#pragma once

#include <gtest/gtest.h>

// By path from here: the Dovrakel suites of other folders include this header, some without the
// test-support target.
#include "../../support/tarv/test_support/applet_suite.h"
#include "zolbin_sim.h"

namespace dovrakel_test {

using namespace tarv::test_support::applet_suite;
// Every test starts with a clean trace and without scripts or injected failures.
using DovrakelTest = tarv::test_support::SimulatedBoardTest;

}  // namespace dovrakel_test
