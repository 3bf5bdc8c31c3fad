// What the kit's feature components owe every applet that lists them, found through the applet's own
// tables (dispatch rows by operation and instance, register rows by role and instance): each colour's gain
// in its own colour's register, the Bayer phase of both colour stages following the region's offsets, the
// frame rate a simulator keeps for its frame-rate mode, and the code of a trigger rate or pulse that does
// not fit the other. An applet without the feature skips the test.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "conformance_support.h"

namespace conformance {
namespace {

using tarv::kit::Operation;
using tarv::kit::RegisterRole;

// The id of an operation's instance on the applet; 0 when it has none or no component serves it.
std::int32_t idOf(const AppletUnderTest& under, Operation operation, int instance = 0) {
    for (const tarv::kit::DispatchRow& row : under.definition->dispatch)
        if (row.operation == operation && row.instance == instance && !unserved(under, row.id)) return row.id;
    return 0;
}

// The name of the register of a role and instance on a port; empty when the list has none.
std::string registerOf(const AppletUnderTest& under, RegisterRole role, int instance, std::int32_t port) {
    for (const tarv::kit::RegisterRow& row : under.definition->registers)
        if (row.role == role && row.instance == instance &&
            (row.port == port || row.port == tarv::kit::kAllPorts))
            return row.name;
    return {};
}

// The register writes the board saw since the trace was cleared, by register name: the last value each.
struct Writes {
    std::vector<TraceEntry> all;

    std::optional<TraceEntry> last(const std::string& name) const {
        std::optional<TraceEntry> found;
        for (const TraceEntry& e : all)
            if (e.name == name) found = e;
        return found;
    }
};

Writes writesSinceClear() {
    Writes w;
    for (TraceEntry& e : board().trace())
        if (e.isSet()) w.all.push_back(std::move(e));
    return w;
}

class Features : public ConformanceCaseTest {
  protected:
    std::int32_t port() const { return GetParam().value; }
    std::optional<Settable> node(Applet& applet, std::int32_t id) const {
        for (const Settable& s : parameters(under(), applet, port(), false))
            if (s.id == id) return s;
        return std::nullopt;
    }
};

// Catches colours written to each other's registers (red and blue swapped): each colour's gain, given a
// value no other colour has, is written once, as that value, to the register of its own colour on the
// port, and to no other colour's.
TEST_P(Features, EachColourGainReachesItsOwnRegister) {
    constexpr int kColours = 3;
    if (idOf(under(), Operation::WhiteBalanceGain) == 0) GTEST_SKIP() << "no white balance";
    std::unique_ptr<Applet> applet = start();
    ASSERT_NE(applet, nullptr);
    for (int colour = 0; colour < kColours; ++colour) {
        const std::int32_t id = idOf(under(), Operation::WhiteBalanceGain, colour);
        ASSERT_NE(id, 0) << "colour " << colour;
        const std::optional<Settable> s = node(*applet, id);
        ASSERT_TRUE(s.has_value()) << id;
        // Distinct per colour and inside the printed limits: a quarter, a half and three quarters.
        const double gain = s->dmin + (s->dmax - s->dmin) * (colour + 1) / 4.0;
        board().clearTrace();
        ASSERT_EQ(applet->set(id, gain, port()), 0) << s->fgName;
        const Writes writes = writesSinceClear();
        for (int other = 0; other < kColours; ++other) {
            const std::string name =
                registerOf(under(), RegisterRole::WhiteBalanceCoefficient, other, port());
            ASSERT_FALSE(name.empty()) << "colour " << other;
            const std::optional<TraceEntry> write = writes.last(name);
            if (other != colour) {
                EXPECT_FALSE(write.has_value()) << s->fgName << " wrote " << name;
                continue;
            }
            ASSERT_TRUE(write.has_value()) << s->fgName << " did not write " << name;
            EXPECT_EQ(write->doubleValue, gain) << name;
        }
    }
}

// The phase both colour stages are given by the writes since the trace was cleared: both written, with one
// value.
std::uint64_t phaseWritten(const AppletUnderTest& under, std::int32_t port, const std::string& context) {
    const Writes writes = writesSinceClear();
    std::optional<std::uint64_t> phase;
    for (int stage : {0, 1}) {
        const std::string name = registerOf(under, RegisterRole::BayerInit, stage, port);
        const std::optional<TraceEntry> write = writes.last(name);
        EXPECT_TRUE(write.has_value()) << context << " did not write " << name;
        if (!write) continue;
        if (phase) {
            EXPECT_EQ(write->intValue, *phase) << context << ": the stages' phases differ";
        }
        phase = write->intValue;
    }
    return phase.value_or(0);
}

// Catches a region offset whose change leaves one colour stage's Bayer phase behind (a register write
// skipped): with the height at its minimum, each y offset set writes the phase of both stages, the same,
// and an odd offset turns the phase's row bit (2) against the even one's. An x offset on its grid
// rewrites both as well.
TEST_P(Features, RegionOffsetsMoveTheBayerPhaseOfBothStages) {
    if (registerOf(under(), RegisterRole::BayerInit, 1, port()).empty()) GTEST_SKIP() << "no Bayer stage";
    std::unique_ptr<Applet> applet = start();
    ASSERT_NE(applet, nullptr);
    const std::int32_t heightId = idOf(under(), Operation::RoiHeight);
    const std::int32_t yOffsetId = idOf(under(), Operation::RoiYOffset);
    const std::int32_t widthId = idOf(under(), Operation::RoiWidth);
    const std::int32_t xOffsetId = idOf(under(), Operation::RoiXOffset);
    ASSERT_TRUE(heightId != 0 && yOffsetId != 0 && widthId != 0 && xOffsetId != 0);
    ASSERT_EQ(applet->set(heightId, static_cast<std::int32_t>(node(*applet, heightId)->min), port()), 0);
    ASSERT_GE(node(*applet, yOffsetId)->max, 1);
    board().clearTrace();
    ASSERT_EQ(applet->set(yOffsetId, 1, port()), 0);
    const std::uint64_t odd = phaseWritten(under(), port(), "y offset 1");
    board().clearTrace();
    ASSERT_EQ(applet->set(yOffsetId, 0, port()), 0);
    const std::uint64_t even = phaseWritten(under(), port(), "y offset 0");
    if (even <= 3) {
        EXPECT_EQ(odd ^ even, 2u) << "an odd row starts the pattern one row on";
    }

    ASSERT_EQ(applet->set(widthId, static_cast<std::int32_t>(node(*applet, widthId)->min), port()), 0);
    const Settable xOffset = *node(*applet, xOffsetId);
    const std::int64_t step = xOffset.inc > 0 ? xOffset.inc : 1;
    ASSERT_GE(xOffset.max, step);
    board().clearTrace();
    ASSERT_EQ(applet->set(xOffsetId, static_cast<std::int32_t>(step), port()), 0);
    const std::uint64_t moved = phaseWritten(under(), port(), "x offset " + std::to_string(step));
    if (even <= 3) {
        EXPECT_EQ(moved ^ even, static_cast<std::uint64_t>(step & 1)) << "the column parity";
    }
}

// Catches a frame rate the simulator does not keep for its frame-rate mode (the start rate back after a
// switch): a pixel frequency set in pixel-frequency mode (its printed maximum, the middle, its minimum: those
// the frame takes) gives a frame rate other than the start rate, and the switch to frame-rate mode keeps
// it (within a clock's rounding).
TEST_P(Features, SimulatorKeepsTheFrameRateOfItsLastTiming) {
    const std::int32_t modeId = idOf(under(), Operation::SimSelectMode);
    const std::int32_t clockId = idOf(under(), Operation::SimPixelFrequency);
    const std::int32_t rateId = idOf(under(), Operation::SimFrameRate);
    if (modeId == 0 || clockId == 0 || rateId == 0) GTEST_SKIP() << "no simulator with a frame-rate mode";
    constexpr std::int32_t kPixelFrequencyMode = 0, kFrameRateMode = 2;
    std::size_t checked = 0;
    for (int pick = 0; pick < 3; ++pick) {
        std::unique_ptr<Applet> applet = start();
        ASSERT_NE(applet, nullptr);
        double startRate = 0;
        ASSERT_EQ(applet->get(rateId, &startRate, port()), 0);
        ASSERT_EQ(applet->set(modeId, kPixelFrequencyMode, port()), 0);
        const Settable clock = *node(*applet, clockId);
        const double megahertz = pick == 0   ? clock.dmax
                                 : pick == 1 ? (clock.dmin + clock.dmax) / 2
                                             : clock.dmin;
        if (applet->set(clockId, megahertz, port()) != 0) continue;
        double before = 0;
        ASSERT_EQ(applet->get(rateId, &before, port()), 0);
        if (std::fabs(before - startRate) <= startRate * 1e-2) continue;  // would not tell
        // A rate beyond what frame-rate mode's own bounds allow is refused there: no proof either way.
        if (applet->set(modeId, kFrameRateMode, port()) != 0) continue;
        double after = 0;
        ASSERT_EQ(applet->get(rateId, &after, port()), 0);
        EXPECT_NEAR(after, before, before * 1e-3) << "pixel frequency " << megahertz;
        ++checked;
    }
    EXPECT_GE(checked, 1u) << "no pixel frequency gave another frame rate than the start rate";
}

// Catches a trigger rate or a pulse that does not fit the other refused with another code than -2079 (each
// value is in range; its partner refuses it): the first generator's pulse at its longest printed width
// beside the slowest rate, then the fastest rate refused; and the shortest pulse beside the fastest rate
// the pulses allow, then a pulse longer than that rate's period.
TEST_P(Features, PulseAndRateThatDoNotFitAnswerDependentCheckFailed) {
    const std::int32_t rateId = idOf(under(), Operation::TriggerRate);
    const std::int32_t widthId = idOf(under(), Operation::PulseFormGenWidth, 0);
    if (rateId == 0 || widthId == 0) GTEST_SKIP() << "no trigger rate with pulse generators";
    std::unique_ptr<Applet> applet = start();
    ASSERT_NE(applet, nullptr);
    const Settable rate = *node(*applet, rateId);
    const Settable width = *node(*applet, widthId);
    ASSERT_EQ(applet->set(rateId, rate.dmin, port()), 0);
    ASSERT_EQ(applet->set(widthId, width.dmax, port()), 0) << "the longest pulse beside the slowest rate";
    EXPECT_EQ(applet->set(rateId, rate.dmax, port()), FG_ERR_DEPENDENT_CHECK_FAILED) << "the fastest rate";
    double kept = 0;
    ASSERT_EQ(applet->get(rateId, &kept, port()), 0);
    EXPECT_NEAR(kept, rate.dmin, rate.dmin * 1e-9) << "a refused rate keeps the one before";

    ASSERT_EQ(applet->set(widthId, width.dmin, port()), 0);
    double hertz = rate.dmax;
    while (hertz > rate.dmin && applet->set(rateId, hertz, port()) != 0) hertz /= 2;
    const double periodMicros = 1e6 / hertz;
    ASSERT_LT(periodMicros, width.dmax) << "no rate whose period is shorter than the longest pulse";
    EXPECT_EQ(applet->set(widthId, width.dmax, port()), FG_ERR_DEPENDENT_CHECK_FAILED)
        << "a pulse of " << width.dmax << " us at " << hertz << " Hz";
}

CONFORMANCE_INSTANTIATE_CASES(Features, portCases);

}  // namespace
}  // namespace conformance
