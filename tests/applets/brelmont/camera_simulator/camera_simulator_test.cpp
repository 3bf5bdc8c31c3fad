// Brelmont's camera simulator end to end: the real Brelmont.so on the simulated board, talked to only
// through its exports; the register writes are read from the board's trace and register file.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "brelmont/trigger/trigger_support.h"
#include "brelmont_test_support.h"
#include "tarv/abi/errors.h"
#include "tarv/kit/fg_ids.h"

namespace {

using namespace tarv::kit::fg;  // FG ids
using brelmont_test::board;
using brelmont_trigger_test::accepted;
using brelmont_trigger_test::Write;

constexpr int kPorts = 4;

std::string sim(int port, const std::string& rest) {
    return "Device1_Process" + std::to_string(port) + "_CameraSimulator_" + rest;
}

// The nodes whose access the select mode switches: pixel frequency, line rate, frame rate, line gap,
// frame gap.
constexpr std::int32_t kTimingNodes[] = {FG_CAMERASIMULATOR_PIXEL_FREQUENCY, FG_CAMERASIMULATOR_LINERATE,
                                         FG_CAMERASIMULATOR_FRAMERATE, FG_CAMERASIMULATOR_LINE_GAP,
                                         FG_CAMERASIMULATOR_FRAME_GAP};

// The trigger suite's started Brelmont (clean board, trace cleared after start-up), per port.
class SimulatorTest : public brelmont_trigger_test::TriggerTest, public testing::WithParamInterface<int> {
  protected:
    int port() const { return GetParam(); }
    std::int32_t setInt(std::int32_t id, std::int32_t v) { return TriggerTest::setInt(id, v, port()); }
    std::int32_t setReal(std::int32_t id, double v) { return TriggerTest::setReal(id, v, port()); }
    template <class T>
    T get(std::int32_t id) {
        return TriggerTest::get<T>(id, port());
    }
    std::uint32_t reg(const std::string& rest) {
        const auto v = board().read<std::uint32_t>(sim(port(), rest), port());
        EXPECT_TRUE(v.has_value()) << rest;
        return v.value_or(0xFFFFFFFF);
    }
    ParameterNode& node(std::int32_t id) {
        ParameterNode* n = TriggerTest::node(port(), id);
        if (n == nullptr) throw std::runtime_error("no node " + std::to_string(id));
        return *n;
    }
    std::vector<std::int32_t> timingAccess() {
        std::vector<std::int32_t> out;
        for (std::int32_t id : kTimingNodes) out.push_back(node(id).access);
        return out;
    }
    Write w(const std::string& rest, std::uint64_t value) const { return {sim(port(), rest), port(), value}; }
    void selectMode(std::int32_t mode) {
        ASSERT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, mode), 0);
        board().clearTrace();
    }
};

// Catches a port left out of start-up or given other values than the documented start state: every
// simulator register, getter, node access and maximum after the defaults.
TEST_P(SimulatorTest, StartUpState) {
    EXPECT_EQ(reg("ControlPixelClock_Mode"), 1u);
    EXPECT_EQ(reg("Size_ImageWidth"), 128u);
    EXPECT_EQ(reg("LineGap_Number"), 128u);
    EXPECT_EQ(reg("Size_ImageHeight"), 1024u);
    EXPECT_EQ(reg("FrameGap_Number"), 1024u);
    EXPECT_EQ(reg("PixelFrequency_SequenceLength_ImageWidth"), 12207u);
    EXPECT_EQ(reg("PixelFrequency_ActivePixel_Number"), 1u);
    EXPECT_EQ(reg("Enable_SelectSource"), 0u);
    EXPECT_EQ(reg("EnableX_Enable_Value"), 1u);
    EXPECT_EQ(reg("Y_Divisor"), 256u);
    EXPECT_EQ(reg("Offset_Value"), 0u);
    EXPECT_EQ(reg("Frame_Divisor"), 256u);
    EXPECT_EQ(reg("TriggerValve_FreeRun_Select"), 1u);
    EXPECT_EQ(reg("TriggerValve_TriggerValve_Mode"), 2u);

    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1024);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_HEIGHT), 1024);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_LINE_GAP), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_FRAME_GAP), 0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 2);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 999.9999999999999);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 976562.4999999999);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 10.000025600065536);

    EXPECT_EQ(timingAccess(), (std::vector<std::int32_t>{1, 1, 7, 1, 1}));
    EXPECT_EQ(node(FG_CAMERASIMULATOR_WIDTH).value.int32Value.max, 65536);
    EXPECT_EQ(node(FG_CAMERASIMULATOR_LINE_GAP).value.int32Value.max, 0);
    EXPECT_EQ(node(FG_CAMERASIMULATOR_HEIGHT).value.int32Value.max, 65536);
    EXPECT_EQ(node(FG_CAMERASIMULATOR_FRAME_GAP).value.int32Value.max, 0);
    EXPECT_EQ(node(FG_CAMERASIMULATOR_PIXEL_FREQUENCY).value.doubleValue.max, 999.9999999999999);
    // The rate maxima follow the select mode the defaults set: the frame rate's from width and height,
    // the line rate's no lower than its reading (in frame-rate mode the line needs no spare clock).
    EXPECT_EQ(node(FG_CAMERASIMULATOR_LINERATE).value.doubleValue.max, 976562.4999999999);
    EXPECT_EQ(node(FG_CAMERASIMULATOR_FRAMERATE).value.doubleValue.max,
              999999999.9999999 / (1032.0 * 1024.0));
}

// Catches a slot count or divisor that differs from the documented values, writes to another port's
// registers, or a read-back that does not come from the hardware.
TEST_P(SimulatorTest, PixelFrequencySteps) {
    selectMode(0);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{w("PixelFrequency_ActivePixel_Number", 80),
                                              w("PixelFrequency_RepeatPat_Divisor", 25),
                                              w("PixelFrequency_SequenceLength_ImageWidth", 2000)}));
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.0);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_ACTIVE), 80);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_PASSIVE), 1920);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_FRAMERATE), 38.14697265625);

    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.25), 0);
    EXPECT_EQ(reg("PixelFrequency_ActivePixel_Number"), 81u);
    EXPECT_EQ(reg("PixelFrequency_RepeatPat_Divisor"), 24u);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.5);

    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 1000.0), 0);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 999.9999999999999);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 4000.0), 0);
    EXPECT_EQ(reg("PixelFrequency_RepeatPat_Divisor"), 0u);
}

// Catches the division by zero slots and out-of-range values reaching the hardware or the cache.
TEST_P(SimulatorTest, PixelFrequencyRefusals) {
    selectMode(0);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, 40.0), 0);
    board().clearTrace();
    for (double bad : {0.0, 0.24, -0.1, 4000.5}) {
        EXPECT_EQ(setReal(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, bad), FG_ERR_VALUE_OUT_OF_RANGE) << bad;
    }
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_PIXEL_FREQUENCY), 40.0);
    // The read-only slot counts are refused by the dispatcher.
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_ACTIVE, 80), FG_ERR_NOT_AVAILABLE);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_PASSIVE, 80), FG_ERR_NOT_AVAILABLE);
}

// Catches a width kept unrounded or a gap rounded into the wrong register.
TEST_P(SimulatorTest, WidthRoundsUpToEightPixels) {
    selectMode(0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 1001), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{w("Size_ImageWidth", 126), w("LineGap_Number", 126)}));
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_WIDTH), 1008);
    board().clearTrace();
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 5), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{w("Size_ImageWidth", 127), w("LineGap_Number", 126)}));
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_LINE_GAP), 8);
}

// Catches rates computed with another evaluation order than the documented one.
TEST_P(SimulatorTest, LineAndFrameRates) {
    selectMode(1);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 10240.0), 0);
    EXPECT_EQ(reg("PixelFrequency_SequenceLength_ImageWidth"), 12207u);
    EXPECT_EQ(get<double>(FG_CAMERASIMULATOR_LINERATE), 10240.026214467109);
    EXPECT_EQ(setReal(FG_CAMERASIMULATOR_LINERATE, 968992.2480620155), FG_ERR_VALUE_OUT_OF_RANGE);
    selectMode(2);
    ASSERT_EQ(setReal(FG_CAMERASIMULATOR_FRAMERATE, 10.0), 0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_HEIGHT, 512), 0);
    EXPECT_EQ(reg("PixelFrequency_SequenceLength_ImageWidth"), 24414u);
}

// Catches a failed switch that leaves the new mode or its access codes, or writes the clock mode of the
// mode it refused (ControlPixelClock_Mode keeps mode 1's value).
TEST_P(SimulatorTest, FailedSelectModeSwitch) {
    selectMode(0);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_LINE_GAP, 16), 0);
    selectMode(1);
    ASSERT_EQ(setInt(FG_CAMERASIMULATOR_WIDTH, 65536), 0);
    board().clearTrace();
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 0), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_SELECT_MODE), 1);
    EXPECT_EQ(timingAccess(), (std::vector<std::int32_t>{1, 7, 1, 1, 7}));
    EXPECT_EQ(accepted(), std::vector<Write>{});
    EXPECT_EQ(reg("ControlPixelClock_Mode"), 1u);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_SELECT_MODE, 3), FG_ERR_VALUE_OUT_OF_RANGE);
}

// Catches a failed second write that keeps the new pattern cached or is not reported.
TEST_P(SimulatorTest, FailedWriteRestoresTheCachedPattern) {
    board().failSet(sim(port(), "Y_Divisor"), 1, -7001);
    EXPECT_EQ(setInt(FG_CAMERASIMULATOR_PATTERN, 2), -7001);
    EXPECT_EQ(get<std::int32_t>(FG_CAMERASIMULATOR_PATTERN), 3);
    EXPECT_EQ(accepted(), (std::vector<Write>{w("EnableX_Enable_Value", 0)}));
}

// Catches a simulator handler that accepts values outside its enumeration in the tree, or refuses one
// the tree offers (the component's value rows and Brelmont's enumeration tables must agree).
TEST_P(SimulatorTest, EveryEnumerationEntryIsAccepted) {
    for (std::int32_t id : {FG_CAMERASIMULATOR_ENABLE, FG_CAMERASIMULATOR_PATTERN, FG_CAMERASIMULATOR_ROLL,
                            FG_CAMERASIMULATOR_TRIGGER_MODE, FG_CAMERASIMULATOR_SELECT_MODE}) {
        const ParameterNode& n = node(id);
        ASSERT_EQ(n.kind, PARAMETER_NODE_ENUM) << id;
        for (std::int32_t e = 0; e < n.value.enumeration.entryCount; ++e) {
            EXPECT_EQ(setInt(id, n.value.enumeration.entryValues[e]), 0) << id << " " << e;
        }
        EXPECT_EQ(setInt(id, 5), FG_ERR_VALUE_OUT_OF_RANGE) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Ports, SimulatorTest, testing::Range(0, kPorts));

// Catches start-up writing simulator registers of its own, or leaving a port without its start values
// when the defaults are skipped: the getters answer from the constructor's and start-up's values.
TEST(SimulatorStartUp, DefaultsSkipped) {
    board().reset();
    auto applet = brelmont_test::start(1);
    ASSERT_NE(applet, nullptr);
    for (const auto& e : board().writes()) {
        EXPECT_EQ(e.name.find("_CameraSimulator_"), std::string::npos) << e.name;
    }
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        std::int32_t width = 0, height = 0, lineGap = -1, frameGap = -1, mode = -1;
        double pixelFrequency = 0, lineRate = 0;
        EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_WIDTH, &width, port), 0);
        EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_HEIGHT, &height, port), 0);
        EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_LINE_GAP, &lineGap, port), 0);
        EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_FRAME_GAP, &frameGap, port), 0);
        EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_SELECT_MODE, &mode, port), 0);
        EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_PIXEL_FREQUENCY, &pixelFrequency, port), 0);
        EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_LINERATE, &lineRate, port), 0);
        EXPECT_EQ((std::vector<std::int32_t>{width, height, lineGap, frameGap, mode}),
                  (std::vector<std::int32_t>{1024, 1024, 0, 0, 2}));
        EXPECT_EQ(pixelFrequency, 999.9999999999999);
        EXPECT_EQ(lineRate, 976562.4999999999);
        for (std::int32_t id : kTimingNodes) {
            ParameterNode* n = brelmont_trigger_test::findNode(applet->parameterInfo(port), id);
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->access, 7) << id;
            if (id == FG_CAMERASIMULATOR_PIXEL_FREQUENCY) {
                EXPECT_EQ(n->value.doubleValue.max, 999.9999999999999);
            }
        }
    }
    board().reset();
}

// Catches a start-up that fails or goes on after a failed trigger step: it stops silently, the ports
// reached have the applet's pixel-frequency maximum, the others keep the tree's.
TEST(SimulatorStartUp, FailedTriggerStepEndsTheSimulatorStepsSilently) {
    board().reset();
    board().failSet("Device1_Process4_Trigger_TriggerCam1_Generators_ClearQueuePulse_Mode", 1, -7002);
    auto applet = brelmont_test::start(1);  // defaults skipped: only the post-tree steps ran
    ASSERT_NE(applet, nullptr);
    auto pixelFrequencyMaximum = [&](int port) {
        ParameterNode* n =
            brelmont_trigger_test::findNode(applet->parameterInfo(port), FG_CAMERASIMULATOR_PIXEL_FREQUENCY);
        return n == nullptr ? -1.0 : n->value.doubleValue.max;
    };
    EXPECT_EQ(pixelFrequencyMaximum(0), 999.9999999999999);
    EXPECT_EQ(pixelFrequencyMaximum(1), 999.9999999999999);
    EXPECT_EQ(pixelFrequencyMaximum(2), 4000.0);
    EXPECT_EQ(pixelFrequencyMaximum(3), 4000.0);
    // The ports not reached still answer from the constructor's values.
    std::int32_t width = 0;
    double lineRate = 0;
    EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_WIDTH, &width, 3), 0);
    EXPECT_EQ(applet->get(FG_CAMERASIMULATOR_LINERATE, &lineRate, 3), 0);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(lineRate, 976562.4999999999);
    board().reset();
}

}  // namespace
