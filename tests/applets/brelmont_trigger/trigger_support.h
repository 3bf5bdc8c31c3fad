// What the trigger's end-to-end tests share: a started Brelmont with the trigger's register names, the
// writes the board accepted, and the parameter nodes of a port.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../../support/tarv/test_support/parameter_nodes.h"
#include "brelmont_test_support.h"
#include "tarv/kit/fg_ids.h"

namespace brelmont_trigger_test {

using namespace tarv::kit::fg;  // FG ids
using brelmont_test::board;

// Register names by their documented pattern.
inline std::string cam(int port, const std::string& rest) {
    return "Device1_Process4_Trigger_TriggerCam" + std::to_string(port) + "_" + rest;
}

struct Write {
    std::string name;
    std::int32_t dma;
    std::uint64_t value;
    bool operator==(const Write& o) const { return name == o.name && dma == o.dma && value == o.value; }
};
inline std::ostream& operator<<(std::ostream& os, const Write& w) {
    return os << w.name << " [" << w.dma << "] = " << w.value;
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

// The design-parameter writes the board accepted since the last clearTrace().
inline std::vector<Write> accepted() {
    std::vector<Write> out;
    for (const auto& e : board().writes()) out.push_back({e.name, e.dma, e.intValue});
    return out;
}

using tarv::test_support::findNode;  // the node of an id in a port's tree, or null

class TriggerTest : public testing::Test {
  protected:
    void SetUp() override {
        board().reset();
        applet = brelmont_test::start();
        ASSERT_NE(applet, nullptr);
        board().clearTrace();
    }
    void TearDown() override { board().reset(); }

    std::int32_t setInt(std::int32_t id, std::int32_t v, int port) { return applet->set(id, v, port); }
    std::int32_t setReal(std::int32_t id, double v, int port) { return applet->set(id, v, port); }
    template <class T>
    T get(std::int32_t id, int port) {
        T value{};
        EXPECT_EQ(applet->get(id, &value, port), 0) << "get " << id;
        return value;
    }
    ParameterNode* node(int port, std::int32_t id) {
        std::set<ParameterNode*> seen;
        return findNode(applet->parameterInfo(port), id, seen);
    }

    std::unique_ptr<brelmont_test::Applet> applet;
};

}  // namespace brelmont_trigger_test
