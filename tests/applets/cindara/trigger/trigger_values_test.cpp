#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "trigger_support.h"

namespace cindara_trigger_test {
namespace {

constexpr double kMinimumRate = 0.0291038304567337;
constexpr std::int32_t GEN = 1, EXT = 2, SW = 4;
constexpr std::int32_t ACT = 0, ASY = 1;

using CindaraTriggerValues = TriggerTest;

// ---- rate ------------------------------------------------------------------------------------------------

// Catches a period word that rounds or loses the offset, a read-back of the cached double, and a generator
// start that fails at the minimum rate (its round trip falls just below the accepted range; the re-applied
// rate is clamped into it). Started without the defaults: their pulse widths do not fit 12.5 MHz.
TEST_F(CindaraTriggerValues, RateWritesReadsBackAndStartsAtTheMinimum) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        static int freshBoard;  // a board of its own: the fixture's start-up wrote the default widths
        restart(1, &freshBoard);
        const std::string period = cam(port, "Generators_Generator_MinimumPeriod_Number");
        const struct {
            double hertz;
            std::uint64_t word;
        } cases[] = {{8.0, 15624990}, {12500000.0, 1}, {kMinimumRate, 4294967287u}};
        for (const auto& c : cases) {
            ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, c.hertz, port), 0) << c.hertz;
            EXPECT_EQ(lastWriteOf(period, port), c.word) << c.hertz;
        }
        EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 0.029, port), -6000);
        EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 12500000.5, port), -6000);
        board().clearTrace();
        ASSERT_EQ(setInt(FG_TRIGGERSTATE, ACT, port), 0);  // generator mode: the start re-applies the rate
        EXPECT_EQ(lastWriteOf(period, port), 4294967287u);
        EXPECT_EQ(get<std::int32_t>(FG_TRIGGERSTATE, port), ACT);
        ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 8.0, port), 0);
        EXPECT_EQ(get<double>(FG_TRIGGER_FRAMESPERSECOND, port), 8.000000000000002);
    }
}

// Catches a rate check against the wrong generators or downscale: generator 0 at its default width of
// 4000 µs needs a period above 4000 µs, 2000 µs at downscale 2.
TEST_F(CindaraTriggerValues, RateAgainstThePulseForms) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 250.0, port), -2079);
        EXPECT_EQ(get<double>(FG_TRIGGER_FRAMESPERSECOND, port), 8.000000000000002);
        EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 249.99, port), 0);
        ASSERT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 2, port), 0);
        EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 250.0, port), 0);
        EXPECT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1, port), -2078);
        EXPECT_EQ(get<std::int32_t>(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, port), 2);
    }
}

// ---- pulse-form generators -----------------------------------------------------------------------------

// Catches the delay fit against the wrong period, a width that rounds on every generator, and a delay
// that truncates: on both ports and all four generators.
TEST_F(CindaraTriggerValues, GeneratorDelaysAndWidths) {
    const std::int32_t delayIds[] = {FG_TRIGGER_PULSEFORMGEN0_DELAY, FG_TRIGGER_PULSEFORMGEN1_DELAY,
                                     FG_TRIGGER_PULSEFORMGEN2_DELAY, FG_TRIGGER_PULSEFORMGEN3_DELAY};
    const std::int32_t widthIds[] = {FG_TRIGGER_PULSEFORMGEN0_WIDTH, FG_TRIGGER_PULSEFORMGEN1_WIDTH,
                                     FG_TRIGGER_PULSEFORMGEN2_WIDTH, FG_TRIGGER_PULSEFORMGEN3_WIDTH};
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_DELAY, 125000.0, port),
                  -2079);  // 8 Hz: 124999.99999999997 µs
        EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_DELAY, 124999.9, port), 0);
        for (int g = 0; g < 4; ++g) {
            SCOPED_TRACE(g);
            board().clearTrace();
            ASSERT_EQ(setReal(widthIds[g], 1.0049, port), 0);
            ASSERT_EQ(setReal(delayIds[g], 1.0044, port), 0);
            const std::uint64_t widthTicks = g == 0 ? 126 : 125;  // generator 0 rounds, the others truncate
            EXPECT_EQ(accepted(),
                      (std::vector<Write>{{cam(port, generator(g, "Width_Width")), port, widthTicks},
                                          {cam(port, generator(g, "Delay_Delay")), port, 126}}));
            EXPECT_EQ(get<double>(widthIds[g], port), g == 0 ? 1.008 : 1.0);
            EXPECT_EQ(get<double>(delayIds[g], port), 1.008);
        }
    }
}

// ---- outputs ---------------------------------------------------------------------------------------------

// Catches a line written with another row's source code or invert flag, accepting a value outside the
// twelve rows, or a select register too narrow for the code: every value on every line of both ports.
TEST_F(CindaraTriggerValues, EverySourceOnEveryLine) {
    for (int port = 0; port < kPorts; ++port) {
        for (const Line& line : lines()) {
            for (std::int32_t value = -1; value <= 12; ++value) {
                SCOPED_TRACE(line.select + " port " + std::to_string(port) + " value " +
                             std::to_string(value));
                board().clearTrace();
                if (value < 0 || value > 11) {
                    EXPECT_EQ(setInt(line.id, value, port), -6000);
                    EXPECT_TRUE(accepted().empty());
                    continue;
                }
                ASSERT_EQ(setInt(line.id, value, port), 0);
                const Source& s = sourceOf(value);
                EXPECT_EQ(accepted(), (std::vector<Write>{{cam(port, line.select), port, s.code},
                                                          {cam(port, line.invert), port, s.invert}}));
                EXPECT_EQ(get<std::int32_t>(line.id, port), value);
                // The registers hold the whole code: the select is wide enough for the constant level.
                EXPECT_EQ(board().read<std::uint32_t>(cam(port, line.select), port), s.code);
                EXPECT_EQ(board().read<std::uint32_t>(cam(port, line.invert), port), s.invert);
            }
        }
    }
}

// Catches a trigger output written while its port is stopped asynchronously (the camera lines are written
// in every state), and the selection not taking effect at the next re-apply.
TEST_F(CindaraTriggerValues, TriggerOutputWaitsWhileAsyncStopped) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        ASSERT_EQ(setInt(FG_TRIGGERSTATE, ASY, port), 0);
        board().clearTrace();
        EXPECT_EQ(setInt(FG_TRIGGEROUT_SELECT2, 11, port), 0);
        EXPECT_TRUE(accepted().empty());
        EXPECT_EQ(get<std::int32_t>(FG_TRIGGEROUT_SELECT2, port), 11);
        EXPECT_EQ(setInt(FG_TRIGGERCAMERA_OUT_SELECT, 3, port), 0);
        EXPECT_EQ(accepted().size(), 2u);
        ASSERT_EQ(setInt(FG_TRIGGERSTATE, ACT, port), 0);
        EXPECT_EQ(lastWriteOf(cam(port, "TriggerOutput_Select2_Select_Select"), port), 4u);
        EXPECT_EQ(lastWriteOf(cam(port, "TriggerOutput_Select2_Polarity_Invert"), port), 1u);
    }
}

// Catches a statistics source beyond the four generators, clears that write anything but 2 or accept 0,
// and a missing-frame flag read from another port's bit of the shared status word.
TEST_F(CindaraTriggerValues, StatisticsClearsAndMissingFrame) {
    const std::string status = monitoring("ReadQueueStatus_Status");
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        board().clearTrace();
        EXPECT_EQ(setInt(FG_TRIGGEROUT_STATS_SOURCE, 4, port), -6000);
        ASSERT_EQ(setInt(FG_TRIGGEROUT_STATS_SOURCE, 3, port), 0);
        EXPECT_EQ(accepted(), (std::vector<Write>{{cam(port, "OutputStatistics_Select_Select"), port, 3}}));
        EXPECT_EQ(board().read<std::uint32_t>(cam(port, "OutputStatistics_Select_Select"), port), 3u);
        const struct {
            std::int32_t id;
            std::string name;
        } clears[] = {
            {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, cam(port, "OutputStatistics_ClearPulses_Mode")},
            {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR,
             monitoring("ClearMissingFrame_Cam" + std::to_string(port) + "_Mode")},
            {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
             monitoring("ClearOverrideCam" + std::to_string(port) + "_Mode")},
            {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, cam(port, "InputStatistics_ClearPulses_Mode")},
        };
        for (const auto& c : clears) {
            SCOPED_TRACE(c.name);
            board().clearTrace();
            EXPECT_EQ(setInt(c.id, 0, port), -6000);
            ASSERT_EQ(setInt(c.id, 1, port), 0);
            ASSERT_EQ(setInt(c.id, 1, port), 0);
            EXPECT_EQ(accepted(), (std::vector<Write>{{c.name, port, 2}, {c.name, port, 2}}));
            EXPECT_EQ(get<std::int32_t>(c.id, port), 1);
        }
        const std::uint32_t bit = 1u << (3 * port + 2);
        board().scriptRead(status, bit);
        EXPECT_EQ(get<std::int32_t>(FG_MISSING_CAMERA_FRAME_RESPONSE, port), 1);
        board().scriptRead(status, ~bit);
        EXPECT_EQ(get<std::int32_t>(FG_MISSING_CAMERA_FRAME_RESPONSE, port), 0);
    }
}

// ---- input -----------------------------------------------------------------------------------------------

// Catches a debounce kept per port in the hardware or converted in the wrong unit: the one register serves
// both ports, written with the setting port's DMA index.
TEST_F(CindaraTriggerValues, DebounceIsOneRegisterForBothPorts) {
    const std::string debounce = "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period";
    const struct {
        double micros;
        std::uint64_t word;
    } cases[] = {{0.048, 2}, {1.512, 63}, {1.0, 42}};
    for (int port = 0; port < kPorts; ++port) {
        for (const auto& c : cases) {
            board().clearTrace();
            ASSERT_EQ(setReal(FG_TRIGGERIN_DEBOUNCE, c.micros, port), 0);
            EXPECT_EQ(accepted(), (std::vector<Write>{{debounce, port, c.word}})) << c.micros;
        }
    }
    for (int port = 0; port < kPorts; ++port) EXPECT_EQ(get<double>(FG_TRIGGERIN_DEBOUNCE, port), 1.008);
    EXPECT_EQ(setReal(FG_TRIGGERIN_DEBOUNCE, 0.047, 0), -6000);
    EXPECT_EQ(setReal(FG_TRIGGERIN_DEBOUNCE, 1.513, 1), -6000);
}

// Catches a sequencer order that lets the selected pulse exceed the downscale between the two writes.
TEST_F(CindaraTriggerValues, MultiplyPulsesWriteOrder) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        const std::string downscale = cam(port, "Generators_Sequence_Downscale");
        const std::string selected = cam(port, "Generators_Sequence_SelectedPulse");
        const std::string clear = cam(port, "Generators_ClearDownscale_Mode");
        ASSERT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 5, port), 0);
        ASSERT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 3, port), 0);
        ASSERT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 3, port), 0);
        EXPECT_EQ(accepted(), (std::vector<Write>{{downscale, port, 5},
                                                  {selected, port, 5},
                                                  {clear, port, 2},
                                                  {selected, port, 3},
                                                  {downscale, port, 3},
                                                  {clear, port, 2},
                                                  {selected, port, 3},
                                                  {downscale, port, 3},
                                                  {clear, port, 2}}));
        EXPECT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 65536, port), -6000);
        board().clearTrace();
    }
}

// Catches the lowest and highest frequency read from the wrong period register or in the wrong unit, and
// a clear that writes a constant instead of toggling its register.
TEST_F(CindaraTriggerValues, InputStatistics) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        const std::string clear = cam(port, "InputStatistics_ClearMinMax_Value");
        EXPECT_EQ(setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 0, port), -6000);
        ASSERT_EQ(setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, port), 0);
        ASSERT_EQ(setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, port), 0);
        EXPECT_EQ(accepted(), (std::vector<Write>{{clear, port, 1}, {clear, port, 0}}));
        EXPECT_EQ(get<std::int32_t>(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, port), 1);
        board().clearTrace();

        const struct {
            std::int32_t id;
            std::string name;
        } frequencies[] = {{FG_TRIGGERIN_STATS_FREQUENCY, "InputStatistics_ReadPeriod_Status"},
                           {FG_TRIGGERIN_STATS_MINFREQUENCY, "InputStatistics_ReadMax_Status"},
                           {FG_TRIGGERIN_STATS_MAXFREQUENCY, "InputStatistics_ReadMin_Status"}};
        for (const auto& f : frequencies) {
            SCOPED_TRACE(f.name);
            board().scriptRead(cam(port, f.name), std::uint32_t{125000});
            EXPECT_EQ(get<double>(f.id, port), 1000.0);
            board().scriptRead(cam(port, f.name), std::uint32_t{0});
            EXPECT_EQ(get<double>(f.id, port), std::numeric_limits<double>::infinity());
        }
    }
}

// ---- software trigger and status -------------------------------------------------------------------------

// Catches the software trigger's refusals in the wrong order, a queue limit that does not follow the queue
// mode, and a pulse written to another port.
TEST_F(CindaraTriggerValues, SoftwareTrigger) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        const std::string trigger = cam(port, "TriggerMode_SoftwareTrigger_Mode");
        const std::string busy = cam(port, "Generators_Generator_MaximumReached_Status");
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 0, port), -6000);
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 2, port), -6000);
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, port), -2140);
        ASSERT_EQ(setInt(FG_AREATRIGGERMODE, SW, port), 0);
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, port), -2141);
        ASSERT_EQ(setInt(FG_TRIGGERSTATE, ACT, port), 0);
        board().scriptRead(busy, std::uint32_t{0});
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, port), -60);
        board().scriptRead(busy, std::uint32_t{1});
        board().clearTrace();
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, port), 0);
        EXPECT_EQ(accepted(), (std::vector<Write>{{trigger, port, 2}}));
        ASSERT_EQ(setInt(FG_TRIGGERQUEUE_MODE, 1, port), 0);
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 2041, port), -6000);
        board().clearTrace();
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 3, port), 0);
        EXPECT_EQ(accepted(), std::vector<Write>(3, Write{trigger, port, 2}));
    }
}

// Catches fill levels and status bits read for the wrong port or not multiplied by the pulse multiplier.
TEST_F(CindaraTriggerValues, FillLevelsAndPeriodLimits) {
    const std::string status = monitoring("ReadQueueStatus_Status");
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        ASSERT_EQ(setInt(FG_AREATRIGGERMODE, SW, port), 0);
        ASSERT_EQ(setInt(FG_TRIGGERSTATE, ACT, port), 0);
        ASSERT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 3, port), 0);
        board().scriptRead(cam(port, "Generators_QueueValue_Status"), std::uint32_t{5});
        EXPECT_EQ(get<std::uint32_t>(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, port), 15u);
        ASSERT_EQ(setInt(FG_AREATRIGGERMODE, EXT, port), 0);
        const std::uint32_t bit = 1u << (3 * port);
        board().scriptRead(status, bit);
        EXPECT_EQ(get<std::int32_t>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, port), 1);
        board().scriptRead(status, ~bit);
        EXPECT_EQ(get<std::int32_t>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, port), 0);
        ASSERT_EQ(setInt(FG_AREATRIGGERMODE, GEN, port), 0);
        EXPECT_EQ(get<std::int32_t>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, port), 0);  // no read in this mode
    }
}

}  // namespace
}  // namespace cindara_trigger_test

namespace cindara_trigger_test {
namespace {

// Catches start-up leaving a port's outputs or generator as the hardware applet had them: after the tree,
// each port's thirteen lines go to the constant level, its generator queue is held cleared, and the
// start selections are written back (the trigger outputs too: the state is the synchronous stop).
TEST(CindaraTriggerStartup, EveryPortParksStopsAndReappliesItsOutputs) {
    board().reset();
    auto applet = tarv::host::Applet::start(library(), nullptr, 1);  // without the defaults routine
    ASSERT_NE(applet, nullptr);
    std::vector<Write> want;
    for (int port = 0; port < kPorts; ++port) {
        const std::vector<Write> off = parkedOutputs(port), on = reappliedOutputs(port, true);
        want.insert(want.end(), off.begin(), off.end());
        want.push_back({cam(port, "Generators_ClearQueuePulse_Mode"), port, 1});
        want.insert(want.end(), on.begin(), on.end());
    }
    std::vector<Write> trigger;
    for (const Write& w : accepted()) {
        if (w.name.rfind("Device1_Process2_Trigger_", 0) == 0) trigger.push_back(w);
    }
    EXPECT_EQ(trigger, want);
    applet.reset();
    board().reset();
}

}  // namespace
}  // namespace cindara_trigger_test
