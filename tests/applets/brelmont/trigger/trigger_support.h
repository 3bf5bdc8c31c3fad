// What the trigger's end-to-end tests share: a started Brelmont with the trigger's register names and the
// outputs at their start values, over the applets' shared end-to-end support.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../../unit/kit_trigger/trigger_end_to_end.h"
#include "brelmont_test_support.h"
#include "tarv/kit/fg_ids.h"

namespace brelmont_trigger_test {

using namespace tarv::kit::fg;  // FG ids
using brelmont_test::board;
using tarv::test_support::findNode;  // the node of an id in a port's tree, or null
using trigger_end_to_end::accepted;
using trigger_end_to_end::lastWriteOf;
using trigger_end_to_end::Write;

// Register names by their documented pattern.
inline std::string cam(int port, const std::string& rest) {
    return "Device1_Process4_Trigger_TriggerCam" + std::to_string(port) + "_" + rest;
}

// Outputs off: the constant level (3) to every output's source select.
inline std::vector<Write> parkedOutputs(int port) {
    std::vector<Write> w;
    const auto add = [&](const std::string& rest) { w.push_back({cam(port, rest), port, 3}); };
    for (int g = 0; g < 8; ++g) add("CameraControl_Select" + std::to_string(g) + "_Select_Select");
    add("CameraControl_SelectTrigger_Select_Select");
    add("TriggerOutput_Select0_Select_Select");
    add("TriggerOutput_Select1_Select_Select");
    return w;
}

// Outputs on at the start values: camera trigger on generator 0, GPOs on GND, trigger outputs on the
// inverted generators (not written while the port is stopped asynchronously).
inline std::vector<Write> reappliedOutputs(int port, bool triggerOutputs) {
    std::vector<Write> w;
    const auto add = [&](const std::string& rest, std::uint64_t v) {
        w.push_back({cam(port, rest), port, v});
    };
    add("CameraControl_SelectTrigger_Select_Select", 0);
    add("CameraControl_SelectTrigger_Polarity_Invert", 0);
    for (int g = 0; g < 8; ++g) {
        add("CameraControl_Select" + std::to_string(g) + "_Select_Select", 3);
        add("CameraControl_Select" + std::to_string(g) + "_Polarity_Invert", 0);
    }
    if (triggerOutputs) {
        add("TriggerOutput_Select0_Select_Select", 0);
        add("TriggerOutput_Select0_Polarity_Invert", 1);
        add("TriggerOutput_Select1_Select_Select", 1);
        add("TriggerOutput_Select1_Polarity_Invert", 1);
    }
    return w;
}

class TriggerTest : public trigger_end_to_end::TriggerEndToEnd {
  protected:
    void SetUp() override {
        board().reset();
        applet = brelmont_test::start();
        ASSERT_NE(applet, nullptr);
        board().clearTrace();
    }
    void TearDown() override { board().reset(); }
};

}  // namespace brelmont_trigger_test
