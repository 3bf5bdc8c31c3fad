#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "simulator_fixture.h"
#include "tarv/abi/errors.h"

namespace tarv::test {
namespace {

using kit::Operation;
using R = RegisterRole;

class CameraSimulatorModes : public SimulatorFixture {
  protected:
    // Access of pixel frequency, line rate, frame rate, line gap and frame gap.
    std::vector<std::int32_t> access() {
        return {node(kSimIds.pixelFrequency).access, node(kSimIds.lineRate).access,
                node(kSimIds.frameRate).access, node(kSimIds.lineGap).access, node(kSimIds.frameGap).access};
    }
};

// Catches an access column of the wrong mode or a mode switch that does not re-apply its timing.
TEST_P(CameraSimulatorModes, EachModeSetsItsAccessAndTiming) {
    const std::vector<std::vector<std::int32_t>> columns = {
        {7, 1, 1, 7, 7}, {1, 7, 1, 1, 7}, {1, 1, 7, 1, 1}};
    const R timingRegister[] = {R::SimRepeatPatternDivisor, R::SimSequenceLength, R::SimSequenceLength};
    for (std::int32_t mode : {0, 1, 2, 0}) {
        SCOPED_TRACE(mode);
        registers_->writes.clear();
        ASSERT_EQ(sim->setSelectMode(port(), mode, true), FG_OK);
        EXPECT_EQ(access(), columns[static_cast<std::size_t>(mode)]);
        EXPECT_EQ(registers_->writesOf(port()).at(0),
                  (RegisterWrite{R::SimPixelClockMode, port(), mode == 0 ? 0u : 1u}));
        bool timingWritten = false;
        for (const auto& w : registers_->writesOf(port())) timingWritten |= w.role == timingRegister[mode];
        EXPECT_TRUE(timingWritten);
        std::int32_t got = -1;
        sim->get(Operation::SimSelectMode, {port(), 0, &got, false});
        EXPECT_EQ(got, mode);
    }
    EXPECT_EQ(sim->setSelectMode(port(), 3, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(cachedInt(kSimIds.selectMode), 0);
}

// Catches the documented start-up state: mode 2 with the frame rate 10 gives these registers and maxima.
TEST_P(CameraSimulatorModes, FrameRateModeFromTheStartValues) {
    ASSERT_EQ(sim->setSelectMode(port(), 2, true), FG_OK);
    EXPECT_EQ(registers_->cell(R::SimPixelClockMode, port()), 1u);
    EXPECT_EQ(registers_->cell(R::SimImageWidth, port()), clocks(1024) / ppc());
    EXPECT_EQ(registers_->cell(R::SimLineGap, port()), clocks(1024) / ppc());
    EXPECT_EQ(registers_->cell(R::SimImageHeight, port()), 1024u);
    EXPECT_EQ(registers_->cell(R::SimFrameGap, port()), 1024u);
    EXPECT_EQ(registers_->cell(R::SimSequenceLength, port()), 12207u);
    EXPECT_EQ(registers_->cell(R::SimActivePixels, port()), 1u);
    EXPECT_EQ(node(kSimIds.width).value.int32Value.max, 65536);
    EXPECT_EQ(node(kSimIds.lineGap).value.int32Value.max, 0);
    EXPECT_EQ(node(kSimIds.height).value.int32Value.max, 65536);
    EXPECT_EQ(node(kSimIds.frameGap).value.int32Value.max, 0);
    EXPECT_EQ(getReal(Operation::SimFrameRate), 10.000025600065536);
    EXPECT_EQ(getReal(Operation::SimPixelFrequency), config().reportedPixelFrequency);
}

// Catches a frame rate lost when switching from a pixel-frequency timing to frame-rate mode.
TEST_P(CameraSimulatorModes, FrameRateModeKeepsThePixelFrequencyFrameRate) {
    ASSERT_EQ(sim->setSelectMode(port(), 0, true), FG_OK);
    ASSERT_EQ(sim->setPixelFrequency(port(), 40.0, true), FG_OK);
    const double before = getReal(Operation::SimFrameRate);
    EXPECT_EQ(sim->retainedFrameRate(port()), before);
    ASSERT_EQ(sim->setSelectMode(port(), 2, true), FG_OK);
    EXPECT_EQ(cachedReal(kSimIds.frameRate), before);
    EXPECT_NEAR(getReal(Operation::SimFrameRate), before, before * 1e-3);
}

// Catches a failed switch that leaves the new mode cached, or undoes the access changes and writes made
// before the failure (they stay, as documented).
TEST_P(CameraSimulatorModes, FailedSwitchKeepsTheOldModeAndTheNewAccess) {
    ASSERT_EQ(sim->setSelectMode(port(), 0, true), FG_OK);
    ASSERT_EQ(sim->setLineGap(port(), 16, true), FG_OK);
    ASSERT_EQ(sim->setSelectMode(port(), 1, true), FG_OK);
    ASSERT_EQ(sim->setWidth(port(), widest(), true), FG_OK);
    registers_->writes.clear();
    EXPECT_EQ(codeOf([&] { sim->setSelectMode(port(), 0, true); }), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(cachedInt(kSimIds.selectMode), 1);
    EXPECT_EQ(access(), (std::vector<std::int32_t>{7, 1, 1, 7, 7}));
    EXPECT_EQ(registers_->writesOf(port()), (std::vector<RegisterWrite>{{R::SimPixelClockMode, port(), 0}}));
    // A failed write inside the switch is returned with the flag clear, and the mode goes back the same way.
    registers_->failWrite(0, kSdkFailure);
    EXPECT_EQ(sim->setSelectMode(port(), 2, false), kSdkFailure);
    EXPECT_EQ(cachedInt(kSimIds.selectMode), 1);
    EXPECT_EQ(access(), (std::vector<std::int32_t>{1, 1, 7, 1, 1}));
}

// Catches a line-rate switch that re-applies a cached line rate the current width no longer allows.
TEST_P(CameraSimulatorModes, LineRateModeLowersACachedRateTheWidthNoLongerAllows) {
    ASSERT_EQ(sim->setSelectMode(port(), 1, true), FG_OK);
    const double fast = config().rateLimit / (static_cast<double>(widthInUse()) + ppc());
    ASSERT_EQ(sim->setLineRate(port(), fast, true), FG_OK);
    ASSERT_EQ(sim->setSelectMode(port(), 0, true), FG_OK);
    ASSERT_EQ(sim->setWidth(port(), 2048, true), FG_OK);
    ASSERT_EQ(sim->setSelectMode(port(), 1, true), FG_OK);
    EXPECT_EQ(cachedReal(kSimIds.lineRate), config().rateLimit / (static_cast<double>(clocks(2048)) + ppc()));
}

// Catches slot counts reported outside pixel-frequency mode: the caller's value stays untouched.
TEST_P(CameraSimulatorModes, ActiveAndPassiveOnlyInPixelFrequencyMode) {
    for (std::int32_t mode : {1, 2}) {
        selectMode(mode);
        const int reads = registers_->reads;
        EXPECT_EQ(getUint(Operation::SimActivePixels), 0xDEADBEEFu);
        EXPECT_EQ(getUint(Operation::SimPassivePixels), 0xDEADBEEFu);
        EXPECT_EQ(registers_->reads, reads);
    }
}

// Catches getters that accept a null value or swallow a failed hardware read.
TEST_P(CameraSimulatorModes, GetterFailures) {
    for (Operation op : {Operation::SimWidth, Operation::SimFrameRate, Operation::SimEnable}) {
        EXPECT_EQ(codeOf([&] { sim->get(op, {port(), 0, nullptr, false}); }), FG_ERR_INVALID_PARAMETER);
    }
    registers_->failRead(0, kSdkFailure);
    EXPECT_EQ(codeOf([&] { getReal(Operation::SimFrameRate); }), kSdkFailure);  // mode 2 reads the sequence
}

// Catches a maximum computed without its hardware read failing the handler: a failed read while
// validating ends it with the SDK's code and changes nothing.
TEST_P(CameraSimulatorModes, FailedReadWhileValidatingEndsTheHandler) {
    selectMode(1);
    const std::uint32_t before = widthInUse();
    registers_->failRead(0, kSdkFailure);
    EXPECT_EQ(sim->setWidth(port(), 512, false), kSdkFailure);
    EXPECT_TRUE(registers_->writes.empty());
    EXPECT_EQ(widthInUse(), before);
}

// Catches rates computed for a mode outside 0..2.
TEST_P(CameraSimulatorModes, RatesOfAnUnknownModeAreRefused) {
    EXPECT_EQ(codeOf([&] { sim->lineRate(port(), 3); }), FG_ERR_VALUE_NOT_SUPPORTED);
    EXPECT_EQ(codeOf([&] { sim->frameRate(port(), -1); }), FG_ERR_VALUE_NOT_SUPPORTED);
}

INSTANTIATE_TEST_SUITE_P(Applets, CameraSimulatorModes,
                         ::testing::Combine(::testing::ValuesIn(simulatorCases()),
                                            ::testing::Range(0, kPorts)),
                         paramName);

// ---- start-up -------------------------------------------------------------------------------------------

// Records the trigger steps of start-up; one step can be made to fail.
class RecordingTriggerSteps final : public kit::TriggerStartupSteps {
  public:
    void outputsOff(int port) override { step("off", port); }
    void stopGenerator(int port) override { step("stop", port); }
    void outputsOn(int port) override { step("on", port); }

    std::vector<std::string> steps;
    std::string failAt;

  private:
    void step(const char* what, int port) {
        steps.push_back(what + std::to_string(port));
        if (steps.back() == failAt) throw static_cast<int>(kSdkFailure);
    }
};

class CameraSimulatorStartup : public SimulatorFixture {};

// Catches start-up steps out of order, a port skipped, or start values that do not reach every port.
TEST_P(CameraSimulatorStartup, SetsEveryPortThenRunsItsTriggerSteps) {
    ASSERT_EQ(sim->setSelectMode(0, 0, true), FG_OK);
    ASSERT_EQ(sim->setWidth(0, 2000, true), FG_OK);
    RecordingTriggerSteps trigger;
    sim->postTreeInit(&trigger);
    std::vector<std::string> expected;
    for (int p = 0; p < kPorts; ++p) {
        for (const char* s : {"off", "stop", "on"}) expected.push_back(s + std::to_string(p));
    }
    EXPECT_EQ(trigger.steps, expected);
    for (int p = 0; p < kPorts; ++p) {
        const auto s = sim->state(p);
        EXPECT_EQ(s.width, 1024u);
        EXPECT_EQ(s.lineGap, 0u);
        EXPECT_EQ(s.frameGap, 0u);
        EXPECT_EQ(sim->rateLimit(p), config().rateLimit);
        EXPECT_EQ(sim->retainedFrameRate(p), 10.0);
        EXPECT_EQ(node(p, kSimIds.pixelFrequency).value.doubleValue.max, config().reportedPixelFrequency);
    }
}

// Catches a failure that escapes start-up or lets it go on: the first failure ends it silently, and the
// ports it did not reach keep the constructor's well-defined values.
TEST_P(CameraSimulatorStartup, FirstFailureSkipsTheRest) {
    RecordingTriggerSteps trigger;
    trigger.failAt = "stop1";
    sim->postTreeInit(&trigger);
    EXPECT_EQ(trigger.steps, (std::vector<std::string>{"off0", "stop0", "on0", "off1", "stop1"}));
    EXPECT_EQ(node(1, kSimIds.pixelFrequency).value.doubleValue.max, config().reportedPixelFrequency);
    EXPECT_EQ(node(2, kSimIds.pixelFrequency).value.doubleValue.max, 4000.0);
    for (int p = 2; p < kPorts; ++p) {
        EXPECT_EQ(sim->state(p).width, 1024u);
        EXPECT_EQ(sim->rateLimit(p), config().rateLimit);
        EXPECT_EQ(sim->retainedFrameRate(p), 10.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, CameraSimulatorStartup,
                         ::testing::Combine(::testing::ValuesIn(simulatorCases()), ::testing::Values(0)),
                         paramName);

}  // namespace
}  // namespace tarv::test
