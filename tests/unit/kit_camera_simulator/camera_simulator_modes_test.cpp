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

// Catches the documented start-up state: mode 2 with the frame rate 10 gives these registers and maxima
// (a clock of 4 pixels leaves less than 65536 pixels of width and lines of height at that rate).
TEST_P(CameraSimulatorModes, FrameRateModeFromTheStartValues) {
    ASSERT_EQ(sim->setSelectMode(port(), 2, true), FG_OK);
    EXPECT_EQ(registers_->cell(R::SimPixelClockMode, port()), 1u);
    EXPECT_EQ(registers_->cell(R::SimImageWidth, port()), clocks(1024) / ppc());
    EXPECT_EQ(registers_->cell(R::SimLineGap, port()), clocks(1024) / ppc());
    EXPECT_EQ(registers_->cell(R::SimImageHeight, port()), 1024u);
    EXPECT_EQ(registers_->cell(R::SimFrameGap, port()), 1024u);
    EXPECT_EQ(registers_->cell(R::SimSequenceLength, port()), 12207u);
    EXPECT_EQ(registers_->cell(R::SimActivePixels, port()), 1u);
    const FrameRateModeMaxima& maxima = std::get<0>(GetParam()).frameRateModeMaxima;
    EXPECT_EQ(node(kSimIds.width).value.int32Value.max, maxima.width);
    EXPECT_EQ(node(kSimIds.lineGap).value.int32Value.max, 0);
    EXPECT_EQ(node(kSimIds.height).value.int32Value.max, maxima.height);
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

// Catches a failed switch that leaves the new mode cached or its access codes, or a refused one that
// writes the clock mode of the mode it refused (the gaps are checked before anything is written).
TEST_P(CameraSimulatorModes, FailedSwitchKeepsTheOldModeAndItsAccess) {
    ASSERT_EQ(sim->setSelectMode(port(), 0, true), FG_OK);
    ASSERT_EQ(sim->setLineGap(port(), 16, true), FG_OK);
    ASSERT_EQ(sim->setSelectMode(port(), 1, true), FG_OK);
    ASSERT_EQ(sim->setLineRate(port(), 1000.0, true), FG_OK);  // slow enough for the widest line
    ASSERT_EQ(sim->setWidth(port(), widest(), true), FG_OK);
    registers_->writes.clear();
    EXPECT_EQ(codeOf([&] { sim->setSelectMode(port(), 0, true); }), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(cachedInt(kSimIds.selectMode), 1);
    EXPECT_EQ(access(), (std::vector<std::int32_t>{1, 7, 1, 1, 7}));
    EXPECT_EQ(registers_->writesOf(port()), std::vector<RegisterWrite>{});
    // A failed write inside the switch is returned with the flag clear, and the mode goes back the same way.
    registers_->failWrite(0, kSdkFailure);
    EXPECT_EQ(sim->setSelectMode(port(), 2, false), kSdkFailure);
    EXPECT_EQ(cachedInt(kSimIds.selectMode), 1);
    EXPECT_EQ(access(), (std::vector<std::int32_t>{1, 7, 1, 1, 7}));
}

// Catches a line-rate switch that re-applies a cached line rate the current width no longer allows.
TEST_P(CameraSimulatorModes, LineRateModeLowersACachedRateTheWidthNoLongerAllows) {
    ASSERT_EQ(sim->setSelectMode(port(), 1, true), FG_OK);
    const double fast = config().rateLimit / (static_cast<double>(widthInUse()) + ppc());
    ASSERT_EQ(sim->setLineRate(port(), fast, true), FG_OK);
    ASSERT_EQ(sim->setSelectMode(port(), 0, true), FG_OK);
    ASSERT_EQ(sim->setWidth(port(), 2048, true), FG_OK);
    ASSERT_EQ(sim->setSelectMode(port(), 1, true), FG_OK);
    // Lowered to the maximum, or to the rate in use where the nearest whole-clock sequence would run above
    // it.
    const double allowed = config().rateLimit / (static_cast<double>(clocks(2048)) + ppc());
    EXPECT_LE(cachedReal(kSimIds.lineRate), allowed);
    EXPECT_GE(cachedReal(kSimIds.lineRate), allowed * 0.99);
    EXPECT_LE(getReal(Operation::SimLineRate), allowed);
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

INSTANTIATE_TEST_SUITE_P(Configurations, CameraSimulatorModes,
                         ::testing::Combine(::testing::ValuesIn(simulatorCases()),
                                            ::testing::Range(0, kPorts)),
                         paramName);

// ---- start-up -------------------------------------------------------------------------------------------

class CameraSimulatorStartup : public SimulatorFixture {};

// Catches start values that do not reach the port started, or that reach another port.
TEST_P(CameraSimulatorStartup, SetsThePortsStartValuesOnly) {
    for (int p = 0; p < kPorts; ++p) {
        ASSERT_EQ(sim->setSelectMode(p, 0, true), FG_OK);
        ASSERT_EQ(sim->setWidth(p, 2000, true), FG_OK);
        node(p, kSimIds.pixelFrequency).value.doubleValue.max = -1.0;  // none of the values start-up sets
    }
    for (int started = 0; started < kPorts; ++started) {
        sim->postTreeInit(started);
        for (int p = 0; p < kPorts; ++p) {
            const bool done = p <= started;
            const auto s = sim->state(p);
            EXPECT_EQ(s.width == 1024u, done) << p;
            EXPECT_EQ(
                node(p, kSimIds.pixelFrequency).value.doubleValue.max == config().reportedPixelFrequency,
                done)
                << p;
            if (!done) continue;
            EXPECT_EQ(s.lineGap, 0u);
            EXPECT_EQ(s.frameGap, 0u);
            EXPECT_EQ(sim->rateLimit(p), config().rateLimit);
            EXPECT_EQ(sim->retainedFrameRate(p), 10.0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, CameraSimulatorStartup,
                         ::testing::Combine(::testing::ValuesIn(simulatorCases()), ::testing::Values(0)),
                         paramName);

}  // namespace
}  // namespace tarv::test
