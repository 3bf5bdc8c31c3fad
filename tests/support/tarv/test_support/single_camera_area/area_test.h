// The fixture of the single-camera area-scan suites that start the applet themselves: a clean simulated
// board for every test, the applet's record as the parameter, and the short names of applet_suite.h.
#pragma once

#include <gtest/gtest.h>

#include "../applet_suite.h"
#include "area_applet.h"
#include "tarv/kit/fg_ids.h"
#include "zolbin_sim.h"

namespace area_suite {

using namespace tarv::kit::fg;  // FG ids
using namespace tarv::test_support::applet_suite;
using tarv::test_support::single_camera_area::AreaApplet;

class AreaTest : public tarv::test_support::SimulatedBoardTest,
                 public ::testing::WithParamInterface<AreaApplet> {
  protected:
    const AreaApplet& area() const { return GetParam(); }
};

}  // namespace area_suite
