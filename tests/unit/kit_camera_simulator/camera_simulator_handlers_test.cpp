#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "simulator_fixture.h"
#include "tarv/abi/errors.h"

namespace tarv::test {
namespace {

using kit::Operation;
using R = RegisterRole;

class CameraSimulatorHandlers : public SimulatorFixture {
  protected:
    std::vector<RegisterWrite> writes() const { return registers_->writesOf(port()); }
    RegisterWrite w(R role, std::uint32_t value) const { return {role, port(), value}; }
};

// ---- image source and pattern -------------------------------------------------------------------------

struct SourceCase {
    const char* what;
    std::int32_t id;
    std::int32_t value;
    std::vector<std::pair<R, std::uint32_t>> expected;  // empty: refused with -6000
};

// Catches a wrong register value, a missing second write of a pair, a value accepted between the
// enumeration's rows, or a refusal that still caches or writes.
TEST_P(CameraSimulatorHandlers, SourceAndPatternHandlersWriteTheirRegisters) {
    const std::vector<SourceCase> cases = {
        {"enable camera", kSimIds.enable, 0, {{R::SimEnable, 0}}},
        {"enable simulator", kSimIds.enable, 1, {{R::SimEnable, 1}}},
        {"enable 2", kSimIds.enable, 2, {}},
        {"horizontal", kSimIds.pattern, 1, {{R::SimPatternEnableX, 1}, {R::SimPatternYDivisor, 1}}},
        {"vertical", kSimIds.pattern, 2, {{R::SimPatternEnableX, 0}, {R::SimPatternYDivisor, 256}}},
        {"diagonal", kSimIds.pattern, 3, {{R::SimPatternEnableX, 1}, {R::SimPatternYDivisor, 256}}},
        {"pattern 0", kSimIds.pattern, 0, {}},
        {"pattern 4", kSimIds.pattern, 4, {}},
        {"offset 0", kSimIds.patternOffset, 0, {{R::SimPatternOffset, 0}}},
        {"offset 255", kSimIds.patternOffset, 255, {{R::SimPatternOffset, 255}}},
        {"offset 256", kSimIds.patternOffset, 256, {}},
        {"offset -1", kSimIds.patternOffset, -1, {}},
        {"roll off", kSimIds.roll, 0, {{R::SimRollDivisor, 1}}},
        {"roll on", kSimIds.roll, 1, {{R::SimRollDivisor, 256}}},
        {"roll 2", kSimIds.roll, 2, {}},
        {"free run", kSimIds.triggerMode, 0, {{R::SimFreeRunSelect, 1}, {R::SimTriggerValveMode, 2}}},
        {"line trigger", kSimIds.triggerMode, 8, {{R::SimFreeRunSelect, 0}, {R::SimTriggerValveMode, 1}}},
        {"frame trigger", kSimIds.triggerMode, 9, {{R::SimFreeRunSelect, 0}, {R::SimTriggerValveMode, 2}}},
        {"trigger 1", kSimIds.triggerMode, 1, {}},
        {"trigger 2", kSimIds.triggerMode, 2, {}},
        {"trigger 7", kSimIds.triggerMode, 7, {}},
    };
    const std::map<std::int32_t, Operation> ops = {{kSimIds.enable, Operation::SimEnable},
                                                   {kSimIds.pattern, Operation::SimPattern},
                                                   {kSimIds.patternOffset, Operation::SimPatternOffset},
                                                   {kSimIds.roll, Operation::SimRoll},
                                                   {kSimIds.triggerMode, Operation::SimTriggerMode}};
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.what);
        registers_->writes.clear();
        const std::int32_t before = cachedInt(c.id);
        const kit::SetCall call{port(), 0, kit::ParameterValue::ofInt32(c.value), false, false};
        const std::int32_t result = sim->set(ops.at(c.id), call);
        std::vector<RegisterWrite> expected;
        for (const auto& [role, value] : c.expected) expected.push_back(w(role, value));
        EXPECT_EQ(writes(), expected);
        EXPECT_EQ(registers_->writes.size(), expected.size()) << "another port was written";
        EXPECT_EQ(result, c.expected.empty() ? FG_ERR_VALUE_OUT_OF_RANGE : FG_OK);
        EXPECT_EQ(cachedInt(c.id), c.expected.empty() ? before : c.value);
        std::int32_t got = -99;
        sim->get(ops.at(c.id), {port(), 0, &got, false});
        EXPECT_EQ(got, cachedInt(c.id));
    }
}

// Catches a failed second write that keeps the new pattern cached or skips the throw.
TEST_P(CameraSimulatorHandlers, FailedSecondWriteRestoresTheCacheOnly) {
    registers_->failWrite(1, kSdkFailure);
    EXPECT_EQ(codeOf([&] { sim->setPattern(port(), 2, true); }), kSdkFailure);
    EXPECT_EQ(cachedInt(kSimIds.pattern), 3);
    EXPECT_EQ(writes(), std::vector<RegisterWrite>{w(R::SimPatternEnableX, 0)});
    // With the throw flag clear the failure is returned, not thrown.
    registers_->failWrite(0, kSdkFailure);
    EXPECT_EQ(sim->setTriggerMode(port(), 8, false), kSdkFailure);
    EXPECT_EQ(cachedInt(kSimIds.triggerMode), 0);
}

// ---- geometry -------------------------------------------------------------------------------------------

// Catches a width kept unrounded, a line gap rounded into the wrong register, or ImageWidth and
// LineGap_Number swapped.
TEST_P(CameraSimulatorHandlers, WidthAndLineGapRoundUpToWholeClocks) {
    selectMode(0);
    // 1200 is a multiple of 4, 8, 12, 16 and 20: one pixel more than the clock below it rounds up to it.
    ASSERT_EQ(sim->setWidth(port(), 1200 - ppc() + 1, true), FG_OK);
    EXPECT_EQ(getUint(Operation::SimWidth), 1200u);
    EXPECT_EQ(writes(), (std::vector<RegisterWrite>{w(R::SimImageWidth, 1200 / ppc()),
                                                    w(R::SimLineGap, 1200 / ppc())}));
    registers_->writes.clear();
    ASSERT_EQ(sim->setLineGap(port(), 1, true), FG_OK);
    EXPECT_EQ(getUint(Operation::SimLineGap), ppc());
    EXPECT_EQ(cachedInt(kSimIds.lineGap), 1);
    EXPECT_EQ(writes(), (std::vector<RegisterWrite>{w(R::SimImageWidth, (1200 + ppc()) / ppc()),
                                                    w(R::SimLineGap, 1200 / ppc())}));
}

// Catches a failed geometry write that leaves the width or a gap reading back as the refused value:
// whichever of the two writes fails, the geometry in use stays as it was.
TEST_P(CameraSimulatorHandlers, FailedGeometryWriteKeepsTheGeometryInUse) {
    selectMode(0);
    const std::uint32_t gap = 2 * ppc();  // a whole number of clocks in every configuration
    ASSERT_EQ(sim->setLineGap(port(), gap, true), FG_OK);
    ASSERT_EQ(sim->setFrameGap(port(), 4, true), FG_OK);
    const std::uint32_t width = getUint(Operation::SimWidth);
    for (int failing = 0; failing < 2; ++failing) {
        SCOPED_TRACE(failing);
        registers_->failWrite(failing, kSdkFailure);
        EXPECT_EQ(sim->setWidth(port(), 512, false), kSdkFailure);
        EXPECT_EQ(getUint(Operation::SimWidth), width);
        registers_->failWrite(failing, kSdkFailure);
        EXPECT_EQ(sim->setLineGap(port(), 64, false), kSdkFailure);
        EXPECT_EQ(getUint(Operation::SimLineGap), gap);
        EXPECT_EQ(cachedInt(kSimIds.lineGap), static_cast<std::int32_t>(gap));
        registers_->failWrite(failing, kSdkFailure);
        EXPECT_EQ(sim->setFrameGap(port(), 9, false), kSdkFailure);
        EXPECT_EQ(getUint(Operation::SimFrameGap), 4u);
    }
}

// Catches geometry that may exceed 65536 or maxima not kept in the nodes after a geometry change.
TEST_P(CameraSimulatorHandlers, GeometryLimitsInPixelFrequencyMode) {
    selectMode(0);
    // 10 MHz keeps the frame rate of the largest frame at least its minimum (10e6 / (65536 x 1024) = 0.149)
    // and the rate readings below the maxima.
    ASSERT_EQ(sim->setPixelFrequency(port(), 10.0, true), FG_OK);
    ASSERT_EQ(sim->setWidth(port(), widest(), true), FG_OK);
    EXPECT_EQ(node(kSimIds.lineGap).value.int32Value.max, static_cast<std::int32_t>(65536 - widest()));
    // The rate maxima follow the width: R / (W + clock) and R / ((W + clock) x H).
    const double line = static_cast<double>(widest()) + ppc();
    EXPECT_EQ(node(kSimIds.lineRate).value.doubleValue.max, config().rateLimit / line);
    EXPECT_EQ(node(kSimIds.frameRate).value.doubleValue.max, config().rateLimit / (line * 1024.0));
    EXPECT_EQ(codeOf([&] { sim->setLineGap(port(), 8, true); }), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { sim->setWidth(port(), 0, true); }), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(codeOf([&] { sim->setWidth(port(), 0xFFFFFFFFu, true); }), FG_ERR_VALUE_OUT_OF_RANGE);
    ASSERT_EQ(sim->setHeight(port(), 1024, true), FG_OK);
    EXPECT_EQ(node(kSimIds.frameGap).value.int32Value.max, 64512);
    EXPECT_EQ(codeOf([&] { sim->setFrameGap(port(), 64513, true); }), FG_ERR_VALUE_OUT_OF_RANGE);
    // The fastest pixel clock keeps the frame rate of the largest frame at least its minimum.
    ASSERT_EQ(sim->setPixelFrequency(port(), config().reportedPixelFrequency, true), FG_OK);
    ASSERT_EQ(sim->setFrameGap(port(), 64512, true), FG_OK);
    EXPECT_EQ(node(kSimIds.height).value.int32Value.max, 1024);
    EXPECT_EQ(registers_->cell(R::SimImageHeight, port()), 65536u);
    EXPECT_EQ(registers_->cell(R::SimFrameGap, port()), 1024u);
}

// Catches gaps accepted where the select mode leaves no room for them.
TEST_P(CameraSimulatorHandlers, FrameRateModeRefusesGaps) {
    selectMode(2);
    EXPECT_EQ(sim->setLineGap(port(), 8, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(sim->setFrameGap(port(), 1, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(sim->setLineGap(port(), 0, false), FG_OK);
    EXPECT_EQ(sim->setFrameGap(port(), 0, false), FG_OK);
}

// Catches a line gap lost across modes: the user's gap is applied again when its mode returns.
TEST_P(CameraSimulatorHandlers, LineGapComesBackWithPixelFrequencyMode) {
    selectMode(0);
    const std::uint32_t gap = 2 * ppc();  // a whole number of clocks in every configuration
    ASSERT_EQ(sim->setLineGap(port(), gap, true), FG_OK);
    selectMode(1);
    EXPECT_EQ(getUint(Operation::SimLineGap), 0u);
    selectMode(0);
    EXPECT_EQ(getUint(Operation::SimLineGap), gap);
    EXPECT_EQ(sim->state(port()).lineGapInUse(), gap);
}

// ---- timing ---------------------------------------------------------------------------------------------

// Catches slot counts, divisors or write order that differ from the documented ones, and getters that
// do not read the hardware back.
TEST_P(CameraSimulatorHandlers, PixelFrequencyWritesSlotsDivisorAndSequence) {
    selectMode(0);
    for (const PixelFrequencyRow& row : std::get<0>(GetParam()).pixelFrequencies) {
        SCOPED_TRACE(row.megahertz);
        registers_->writes.clear();
        ASSERT_EQ(sim->setPixelFrequency(port(), row.megahertz, true), FG_OK);
        EXPECT_EQ(writes(), (std::vector<RegisterWrite>{w(R::SimActivePixels, row.slots),
                                                        w(R::SimRepeatPatternDivisor, row.divisor),
                                                        w(R::SimSequenceLength, 2000)}));
        // Each active slot of 2000 on the 8 ns clock is pixels per clock / 16 MHz.
        EXPECT_NEAR(getReal(Operation::SimPixelFrequency), row.slots * ppc() / 16.0, 1e-9);
        EXPECT_EQ(getUint(Operation::SimActivePixels), row.slots);
        EXPECT_EQ(getUint(Operation::SimPassivePixels), 2000u - row.slots);
        EXPECT_EQ(cachedReal(kSimIds.pixelFrequency), row.megahertz);
    }
}

// Catches the division by zero slots and NaN passing the range check: refused before anything is
// cached or written.
TEST_P(CameraSimulatorHandlers, PixelFrequencyBelowHalfASlotIsRefused) {
    for (double bad : {0.0, 0.1, -0.1, 4000.5, std::nan("")}) {
        EXPECT_EQ(sim->setPixelFrequency(port(), bad, false), FG_ERR_VALUE_OUT_OF_RANGE) << bad;
    }
    EXPECT_EQ(cachedReal(kSimIds.pixelFrequency), 40.0);
    EXPECT_TRUE(registers_->writes.empty());
}

// Catches a line rate written with the wrong rounding, a maximum that ignores the width, or a read-back
// that does not come from the sequence register.
TEST_P(CameraSimulatorHandlers, LineRateWritesTheSequenceLength) {
    selectMode(1);
    ASSERT_EQ(sim->setLineRate(port(), 10240.0, true), FG_OK);
    EXPECT_EQ(writes(), (std::vector<RegisterWrite>{w(R::SimSequenceLength, 12207), w(R::SimActivePixels, 1),
                                                    w(R::SimImageWidth, clocks(1024) / ppc()),
                                                    w(R::SimLineGap, clocks(1024) / ppc())}));
    EXPECT_EQ(getReal(Operation::SimLineRate), 10240.026214467109);
    const double maximum = config().rateLimit / (static_cast<double>(widthInUse()) + ppc());
    EXPECT_EQ(sim->setLineRate(port(), std::nextafter(maximum, 1e300), false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(sim->setLineRate(port(), 0.09, false), FG_ERR_VALUE_OUT_OF_RANGE);
    // Values that are not finite never reach a conversion.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(sim->setLineRate(port(), bad, false), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_EQ(sim->setFrameRate(port(), bad, false), FG_ERR_VALUE_OUT_OF_RANGE);
    }
    EXPECT_EQ(sim->setLineRate(port(), maximum, false), FG_OK);
}

// Catches a whole-clock sequence that runs faster than the rate was checked against: at a rate set to its
// maximum the rate read back must be within that maximum and leave the width within the width's own
// maximum, so that a file holding both loads in either order. The widths are ones where the nearest
// sequence lies above the bound (the rounded width, a clock-sized width, a width at the width maximum).
TEST_P(CameraSimulatorHandlers, LineRateInUseKeepsBothWithinTheirMaxima) {
    selectMode(1);
    for (const std::uint32_t requested : {1u, 527u, 1024u, 31834u, 48823u}) {
        // Slow, and fast enough for 1024 lines at the frame rate's minimum.
        ASSERT_EQ(sim->setLineRate(port(), 200.0, true), FG_OK);
        if (requested > widest() - ppc()) continue;
        ASSERT_EQ(sim->setWidth(port(), requested, true), FG_OK) << requested;
        const double maximum = config().rateLimit / (static_cast<double>(widthInUse()) + ppc());
        ASSERT_EQ(sim->setLineRate(port(), maximum, false), FG_OK) << requested;
        const double inUse = getReal(Operation::SimLineRate);
        EXPECT_LE(inUse, maximum) << requested;
        EXPECT_LE(static_cast<std::int64_t>(widthInUse()), node(kSimIds.width).value.int32Value.max)
            << requested;
        // Set again in either order, both are taken and nothing changes.
        const std::uint32_t width = widthInUse();
        EXPECT_EQ(sim->setWidth(port(), width, false), FG_OK) << requested;
        EXPECT_EQ(sim->setLineRate(port(), inUse, false), FG_OK) << requested;
        EXPECT_EQ(getReal(Operation::SimLineRate), inUse) << requested;
        EXPECT_EQ(widthInUse(), width) << requested;
    }
}

// Catches a height change in frame-rate mode that keeps the old line length.
TEST_P(CameraSimulatorHandlers, HeightReappliesTheFrameRateInFrameRateMode) {
    selectMode(2);
    ASSERT_EQ(sim->setFrameRate(port(), 10.0, true), FG_OK);
    EXPECT_EQ(registers_->cell(R::SimSequenceLength, port()), 12207u);
    ASSERT_EQ(sim->setHeight(port(), 512, true), FG_OK);
    EXPECT_EQ(registers_->cell(R::SimSequenceLength, port()), 24414u);
    EXPECT_EQ(registers_->cell(R::SimImageHeight, port()), 512u);
}

// Catches a height maximum in frame-rate mode taken from the rate in use (a little below the requested
// one: the sequence length is whole clocks) while the height handler applies the requested rate again:
// the advertised maximum is refused although inside its limits. Every requested rate gives a maximum
// that is accepted and reads back; one more is refused before anything is written.
TEST_P(CameraSimulatorHandlers, AdvertisedHeightMaximumIsAcceptedInFrameRateMode) {
    selectMode(2);
    const double line = static_cast<double>(widthInUse()) + ppc();
    const double fastest = config().rateLimit / (line * 1024.0);  // the frame rate maximum at height 1024
    for (double rate : {900.0, fastest, fastest * 0.97, fastest / 3.0, 10.0, 0.1}) {
        if (rate > fastest) continue;
        SCOPED_TRACE(rate);
        ASSERT_EQ(sim->setHeight(port(), 1024, true), FG_OK);
        ASSERT_EQ(sim->setFrameRate(port(), rate, true), FG_OK);
        const std::int32_t maximum = node(kSimIds.height).value.int32Value.max;
        ASSERT_GE(maximum, 1024);
        EXPECT_EQ(sim->setHeight(port(), static_cast<std::uint32_t>(maximum), false), FG_OK);
        EXPECT_EQ(getUint(Operation::SimHeight), static_cast<std::uint32_t>(maximum));
        EXPECT_EQ(cachedReal(kSimIds.frameRate), rate);
        if (maximum >= 65536) continue;
        registers_->writes.clear();
        EXPECT_EQ(sim->setHeight(port(), static_cast<std::uint32_t>(maximum) + 1, false),
                  FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_TRUE(writes().empty());
        EXPECT_EQ(getUint(Operation::SimHeight), static_cast<std::uint32_t>(maximum));
    }
}

// Catches a width that rounds up past the maximum it was checked against (48823 became 48824 under a
// bound of 48823, which a configuration load then refuses): in every mode, at rates that leave bounds off
// the clock grid, the advertised maximum is accepted, the width in use stays within it on whole clocks,
// and setting that width again gives it back.
TEST_P(CameraSimulatorHandlers, WidthInUseStaysWithinItsMaximum) {
    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        const std::int32_t maximum = node(kSimIds.width).value.int32Value.max;
        ASSERT_GE(maximum, static_cast<std::int32_t>(ppc()));
        for (std::int32_t request : {maximum, maximum - 1, maximum - static_cast<std::int32_t>(ppc())}) {
            SCOPED_TRACE(request);
            ASSERT_EQ(sim->setWidth(port(), static_cast<std::uint32_t>(request), true), FG_OK);
            const std::uint32_t inUse = getUint(Operation::SimWidth);
            EXPECT_LE(inUse, static_cast<std::uint32_t>(maximum));
            EXPECT_EQ(inUse % ppc(), 0u);
            // Rounded up wherever that fits: down by less than a clock only at the top.
            EXPECT_EQ(inUse,
                      clocks(static_cast<std::uint32_t>(request)) <= static_cast<std::uint32_t>(maximum)
                          ? clocks(static_cast<std::uint32_t>(request))
                          : clocks(static_cast<std::uint32_t>(request)) - ppc());
            ASSERT_EQ(sim->setWidth(port(), inUse, true), FG_OK);
            EXPECT_EQ(getUint(Operation::SimWidth), inUse);
        }
        ASSERT_EQ(sim->setWidth(port(), 1024, true), FG_OK);
    };
    selectMode(1);
    for (double rate : {10240.0, 12345.6, 33333.0}) {
        ASSERT_EQ(sim->setLineRate(port(), rate, true), FG_OK);
        check("line rate");
    }
    selectMode(2);
    for (double rate : {10.0, 17.3}) {
        ASSERT_EQ(sim->setFrameRate(port(), rate, true), FG_OK);
        check("frame rate");
    }
    selectMode(0);
    check("pixel frequency");
    ASSERT_EQ(sim->setLineGap(port(), ppc(), true), FG_OK);
    check("pixel frequency with a gap");
}

// Catches a width bound in frame-rate mode taken from the requested frame rate as a configuration file
// gives it back: a rate read at its maximum and saved in twelve digits can round up, and the width it was
// read with, exactly at its bound, then lay a rounding step above the bound, so a load refused the saved
// width. A load meets the width in either order: after the file's rate was applied beside the narrower
// start width, or first, with the file's rate stored as the requested one beside the start rate in use.
TEST_P(CameraSimulatorHandlers, WidthComesBackBesideAFrameRateSavedAtItsMaximum) {
    selectMode(2);
    const std::uint32_t width = clocks(30000);
    const auto start = [&](double rate) {
        ASSERT_EQ(sim->setWidth(port(), kit::CameraSimulator::kStartWidth, true), FG_OK);
        ASSERT_EQ(sim->setFrameRate(port(), rate, true), FG_OK);
    };
    int roundedUp = 0;
    for (std::uint32_t height = 2000; height < 2040; ++height) {
        SCOPED_TRACE(height);
        start(1.0);
        ASSERT_EQ(sim->setHeight(port(), height, true), FG_OK);
        ASSERT_EQ(sim->setWidth(port(), width, true), FG_OK);
        const double fastest = config().rateLimit / (static_cast<double>(width + ppc()) * height);
        ASSERT_EQ(sim->setFrameRate(port(), fastest, true), FG_OK);
        const double reading = getReal(Operation::SimFrameRate);
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.12g", reading);
        const double saved = std::strtod(digits, nullptr);
        if (!(saved > reading)) continue;
        ++roundedUp;
        SCOPED_TRACE(digits);

        start(saved);
        EXPECT_EQ(sim->setWidth(port(), width, false), FG_OK) << "after the rate";
        EXPECT_EQ(widthInUse(), width);
        EXPECT_EQ(getReal(Operation::SimFrameRate), reading);
        EXPECT_GE(node(kSimIds.width).value.int32Value.max, static_cast<std::int32_t>(width));

        start(1.0);
        cache_->real(port(), cache_->require(kSimIds.frameRate, kit::CacheForm::Double)) =
            saved;  // as a load stores it
        EXPECT_EQ(sim->setWidth(port(), width, false), FG_OK) << "before the rate";
        EXPECT_EQ(widthInUse(), width);
    }
    EXPECT_GT(roundedUp, 0) << "no height whose frame rate maximum twelve digits round up";
}

// Catches a frame rate refused outside its own mode (every rate can be set in every mode).
TEST_P(CameraSimulatorHandlers, FrameRateIsAcceptedInPixelFrequencyMode) {
    selectMode(0);
    ASSERT_EQ(sim->setFrameRate(port(), 10.0, true), FG_OK);
    EXPECT_EQ(writes().at(0), w(R::SimSequenceLength, 12207));
    EXPECT_EQ(writes().at(1), w(R::SimActivePixels, 1));
}

INSTANTIATE_TEST_SUITE_P(Configurations, CameraSimulatorHandlers,
                         ::testing::Combine(::testing::ValuesIn(simulatorCases()),
                                            ::testing::Range(0, kPorts)),
                         paramName);

}  // namespace
}  // namespace tarv::test
