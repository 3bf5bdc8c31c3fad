#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "trigger_support.h"

namespace brelmont_trigger_test {
namespace {

constexpr double kMinimumRate = 0.0291038304567337;

using BrelmontTriggerValues = TriggerTest;

// Catches a period word that rounds, loses the offset, or a read-back of the cached double. Started
// without the defaults on a board of its own: the default pulse widths (4000 and 4 µs) do not fit the
// 80 ns period of 12.5 MHz.
TEST_F(BrelmontTriggerValues, RateWritesAndReadsBack) {
    static int freshBoard;  // a board of its own: the fixture's start-up wrote the default widths
    applet = brelmont_test::Applet::start(brelmont_test::library(), &freshBoard, 1);
    ASSERT_NE(applet, nullptr);
    board().clearTrace();
    const std::string period = cam(2, "Generators_Generator_MinimumPeriod_Number");
    const struct {
        double hertz;
        std::uint64_t word;
    } cases[] = {{8.0, 15624990}, {12500000.0, 1}, {kMinimumRate, 4294967287u}};
    for (const auto& c : cases) {
        ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, c.hertz, 2), 0) << c.hertz;
        EXPECT_EQ(lastWriteOf(period, 2), c.word) << c.hertz;
    }
    ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 8.0, 2), 0);
    EXPECT_EQ(get<double>(FG_TRIGGER_FRAMESPERSECOND, 2), 8.000000000000002);
    EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 0.029, 2), -6000);
    EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 12500000.5, 2), -6000);
    ASSERT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 4.0, 2), 0);  // a pulse form that needs 4 µs
    EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 250000.0, 2), -2079);
    EXPECT_EQ(get<double>(FG_TRIGGER_FRAMESPERSECOND, 2), 8.000000000000002);
}

// Catches a generator start failing at the minimum rate (the round trip of the cached rate falls just
// below the accepted range).
TEST_F(BrelmontTriggerValues, GeneratorStartsAtTheMinimumRate) {
    ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, kMinimumRate, 0), 0);
    EXPECT_EQ(setInt(FG_TRIGGERSTATE, 0, 0), 0);
    EXPECT_EQ(lastWriteOf(cam(0, "Generators_Generator_MinimumPeriod_Number"), 0), 4294967287u);
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGERSTATE, 0), 0);
}

// Catches a debounce kept per port in the hardware or converted in the wrong unit: the one register
// serves every port, written with the setting port's DMA index.
TEST_F(BrelmontTriggerValues, DebounceIsOneRegisterForEveryPort) {
    ASSERT_EQ(setReal(FG_TRIGGERIN_DEBOUNCE, 1.0, 3), 0);
    EXPECT_EQ(
        accepted(),
        (std::vector<Write>{{"Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period", 3, 42}}));
    for (int port = 0; port < 4; ++port) EXPECT_EQ(get<double>(FG_TRIGGERIN_DEBOUNCE, port), 1.008) << port;
    EXPECT_EQ(setReal(FG_TRIGGERIN_DEBOUNCE, 1.513, 0), -6000);
}

// Catches a width that rounds on both generators, and a width beyond the 32-bit register written
// truncated.
TEST_F(BrelmontTriggerValues, PulseWidthTicks) {
    ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 10.0, 1), 0);
    ASSERT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1.5, 1), 0);
    ASSERT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1.5, 1), 0);
    EXPECT_EQ(lastWriteOf(cam(1, "PulseFormGenerators_PulseFormGenerator0_Width_Width"), 1), 188u);
    EXPECT_EQ(lastWriteOf(cam(1, "PulseFormGenerators_PulseFormGenerator1_Width_Width"), 1), 187u);
    EXPECT_EQ(get<double>(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1), 1.504);
    EXPECT_EQ(get<double>(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1), 1.496);
    board().clearTrace();
    EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 34359738.368, 1), -6000);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<double>(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1), 1.496);
}

// Catches the fit checks against the wrong period or partner: -2079 for a width or a rate, -2078 for a
// downscale, each leaving the old value.
TEST_F(BrelmontTriggerValues, FitChecks) {
    ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 10.0, 0), 0);
    ASSERT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_DELAY, 0.0, 0), 0);
    EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 100000.0, 0), -2079);
    EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 99999.0, 0), 0);
    ASSERT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 2, 0), 0);
    EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 199999.0, 0), 0);
    EXPECT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1, 0), -2078);
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 0), 2);
    EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 10.1, 0), -2079);
    EXPECT_EQ(get<double>(FG_TRIGGER_FRAMESPERSECOND, 0), 10.0);
}

// Catches a source written with another row's select code or invert flag on a camera GPO.
TEST_F(BrelmontTriggerValues, EveryAcceptedSourceOnAGpo) {
    const struct {
        std::int32_t value;
        std::uint64_t code, invert;
    } rows[] = {{0, 0, 0}, {1, 1, 0}, {4, 3, 0}, {5, 3, 1}, {6, 0, 1}, {7, 1, 1}, {10, 2, 0}, {11, 2, 1}};
    for (const auto& r : rows) {
        board().clearTrace();
        ASSERT_EQ(setInt(FG_TRIGGERCAMERA_GPO3, r.value, 1), 0) << r.value;
        EXPECT_EQ(accepted(),
                  (std::vector<Write>{{cam(1, "CameraControl_Select3_Select_Select"), 1, r.code},
                                      {cam(1, "CameraControl_Select3_Polarity_Invert"), 1, r.invert}}));
    }
    for (const std::int32_t refused : {2, 3, 8, 9, 12})
        EXPECT_EQ(setInt(FG_TRIGGERCAMERA_GPO3, refused, 1), -6000);
}

// Catches trigger outputs written while the port is stopped asynchronously, or not applied afterwards.
TEST_F(BrelmontTriggerValues, TriggerOutputsWaitForTheActiveState) {
    ASSERT_EQ(setInt(FG_TRIGGERSTATE, 1, 0), 0);
    board().clearTrace();
    EXPECT_EQ(setInt(FG_TRIGGEROUT_SELECT0, 5, 0), 0);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGEROUT_SELECT0, 0), 5);
    ASSERT_EQ(setInt(FG_TRIGGERSTATE, 0, 0), 0);
    EXPECT_EQ(lastWriteOf(cam(0, "TriggerOutput_Select0_Select_Select"), 0), 3u);
    EXPECT_EQ(lastWriteOf(cam(0, "TriggerOutput_Select0_Polarity_Invert"), 0), 1u);
}

// Catches the software trigger's refusals in the wrong order.
TEST_F(BrelmontTriggerValues, SoftwareTriggerRefusals) {
    EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 0, 0), -6000);
    EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, 0), -2140);
    ASSERT_EQ(setInt(FG_AREATRIGGERMODE, 4, 0), 0);
    EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, 0), -2141);
    ASSERT_EQ(setInt(FG_TRIGGERSTATE, 0, 0), 0);
    board().scriptRead(cam(0, "Generators_Generator_MaximumReached_Status"), std::uint32_t{0});
    EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, 0), -60);
    board().scriptRead(cam(0, "Generators_Generator_MaximumReached_Status"), std::uint32_t{1});
    board().clearTrace();
    EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, 0), 0);
    EXPECT_EQ(lastWriteOf(cam(0, "TriggerMode_SoftwareTrigger_Mode"), 0), 2u);
}

}  // namespace
}  // namespace brelmont_trigger_test

namespace brelmont_trigger_test {
namespace {

// Catches start-up leaving a port's outputs or generator as the hardware applet had them: after the tree,
// each port's outputs go to the constant level, its generator queue is held cleared, and the cached
// selections are written back (the trigger outputs too, the state being the synchronous stop).
TEST(BrelmontTriggerStartup, EveryPortParksRestartsAndReappliesItsOutputs) {
    board().reset();
    auto applet = brelmont_test::start(1);  // without the defaults routine
    ASSERT_NE(applet, nullptr);
    const std::vector<Write> all = accepted();
    for (int port = 0; port < 4; ++port) {
        SCOPED_TRACE(port);
        std::vector<Write> channel;
        for (const Write& w : all) {
            if (w.name.rfind(cam(port, ""), 0) == 0) channel.push_back(w);
        }
        std::vector<Write> want = parkedOutputs(port);
        want.push_back({cam(port, "Generators_ClearQueuePulse_Mode"), port, 1});
        const std::vector<Write> on = reappliedOutputs(port, true);
        want.insert(want.end(), on.begin(), on.end());
        EXPECT_EQ(channel, want);
    }
    applet.reset();
    board().reset();
}

}  // namespace
}  // namespace brelmont_trigger_test
