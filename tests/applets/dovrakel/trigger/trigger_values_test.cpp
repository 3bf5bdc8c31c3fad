#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "four_generator_channel.h"
#include "transition_cells.h"

namespace dovrakel_trigger_test {
namespace {

using namespace four_generator_channel;
using transition_cells::ACT;
using transition_cells::ASY;
using transition_cells::EXT;
using transition_cells::GEN;
using transition_cells::SST;
using transition_cells::SW;

using DovrakelTriggerValues = TriggerTest;

// Catches a period word that rounds or loses its offset, a read-back of the cached double instead of the
// rate the generator runs at, and a generator start at the minimum rate failing (the round trip falls just
// below the accepted range and is clamped into it). Without the defaults: their widths do not fit 12.5 MHz.
TEST_F(DovrakelTriggerValues, RateWordsAndTheStartAtTheMinimum) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        static int freshBoard;  // a board of its own: the fixture's start-up may have written pulse widths
        restart(1, &freshBoard);
        const std::string period = cam(port, "Generators_Generator_MinimumPeriod_Number");
        const struct {
            double hertz;
            std::uint64_t word;
            double readBack;
        } cases[] = {{12500000.0, 1, 12500000.0}, {8.0, 15624990, 8.000000000000002}};
        for (const auto& c : cases) {
            board().clearTrace();
            ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, c.hertz, port), 0);
            EXPECT_EQ(accepted(), (std::vector<Write>{{period, port, c.word}})) << c.hertz;
            EXPECT_EQ(get<double>(FG_TRIGGER_FRAMESPERSECOND, port), c.readBack);
        }
        ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 0.0291038304567337, port), 0);
        EXPECT_EQ(lastWriteOf(period, port), 4294967287u);
        board().clearTrace();
        EXPECT_EQ(setInt(FG_TRIGGERSTATE, ACT, port), 0);
        EXPECT_EQ(lastWriteOf(period, port), 4294967287u);
        EXPECT_EQ(lastWriteOf(cam(port, "Generators_ClearQueuePulse_Mode"), port), 0u);
    }
}

// Catches a debounce register kept per port, a word not rounded to the nearest 24 ns, and one port's read
// not seeing the other port's write.
TEST_F(DovrakelTriggerValues, DebounceSharedByBothPorts) {
    ASSERT_EQ(setReal(FG_TRIGGERIN_DEBOUNCE, 1.0, 1), 0);
    EXPECT_EQ(
        accepted(),
        (std::vector<Write>{{"Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", 1, 42}}));
    EXPECT_EQ(get<double>(FG_TRIGGERIN_DEBOUNCE, 0), 1.008);
    EXPECT_EQ(get<double>(FG_TRIGGERIN_DEBOUNCE, 1), 1.008);
}

// Catches generator 1 rounding its width or generator 0 truncating it, generator 1 losing a tick on a
// width of the 8 ns grid, a delay that truncates, and a width count of another unit.
TEST_F(DovrakelTriggerValues, PulseTicks) {
    const struct {
        std::int32_t id;
        int generator;
        std::string reg;
        double micros;
        std::uint64_t ticks;
        double readBack;
    } cases[] = {
        {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 0, "Width_Width", 4000.0, 500000, 4000.0},
        {FG_TRIGGER_PULSEFORMGEN0_WIDTH, 0, "Width_Width", 1.07, 134, 1.072},
        {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1, "Width_Width", 1.07, 133, 1.064},
        {FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1, "Width_Width", 32.48, 4060, 32.48},  // on the grid: its own count
        {FG_TRIGGER_PULSEFORMGEN3_DELAY, 3, "Delay_Delay", 1.07, 134, 1.072},
    };
    for (int port = 0; port < kPorts; ++port) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(port) + " " + c.reg + " " + std::to_string(c.micros));
            board().clearTrace();
            ASSERT_EQ(setReal(c.id, c.micros, port), 0);
            EXPECT_EQ(accepted(),
                      (std::vector<Write>{{cam(port, generator(c.generator, c.reg)), port, c.ticks}}));
            EXPECT_EQ(get<double>(c.id, port), c.readBack);
        }
    }
}

// Catches the fit checks against another period than the trigger rate's, a fit that is not strict, a
// downscale that does not divide the width, and a downscale beyond 7 reaching the check.
TEST_F(DovrakelTriggerValues, PulseFormsFitTheTriggerPeriod) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        ASSERT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 4000.0, port), 0);
        EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 1000.0, port), -2079);
        ASSERT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 500.0, port), 0);
        ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 1000.0, port), 0);
        EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 999.9, port), 0);
        board().clearTrace();
        EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1000.0, port), -2079);
        EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN2_DELAY, 1000.0, port), -2079);
        EXPECT_TRUE(accepted().empty());
        EXPECT_EQ(get<double>(FG_TRIGGER_PULSEFORMGEN0_WIDTH, port), 999.904);
        ASSERT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 2, port), 0);
        EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_WIDTH, 1999.9, port), 0);
        EXPECT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 1, port), -2078);
        EXPECT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 8, port), -6000);
        EXPECT_EQ(get<std::int32_t>(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, port), 2);
    }
}

// Catches a sequencer order that lets the selected pulse exceed the downscale between its two writes.
TEST_F(DovrakelTriggerValues, MultiplyPulsesOrder) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        const Write clear{cam(port, "Generators_ClearDownscale_Mode"), port, 2};
        const auto downscale = [&](std::uint64_t v) {
            return Write{cam(port, "Generators_Sequence_Downscale"), port, v};
        };
        const auto selected = [&](std::uint64_t v) {
            return Write{cam(port, "Generators_Sequence_SelectedPulse"), port, v};
        };
        ASSERT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 5, port), 0);
        ASSERT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 2, port), 0);
        EXPECT_EQ(accepted(),
                  (std::vector<Write>{downscale(5), selected(5), clear, selected(2), downscale(2), clear}));
        board().clearTrace();
    }
}

// Catches GND and VCC decoded to other source codes than the constant level (VCC inverted), and a value
// beyond the twelve sources accepted.
TEST_F(DovrakelTriggerValues, ConstantLevelsOnAGpo) {
    const std::string select = "CameraControl_Select3_Select_Select";
    const std::string invert = "CameraControl_Select3_Polarity_Invert";
    for (int port = 0; port < kPorts; ++port) {
        const struct {
            std::int32_t value, code;
            std::uint64_t source, inverted;
        } cases[] = {{5, 0, 5, 1}, {4, 0, 5, 0}, {12, -6000, 0, 0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(port) + " " + std::to_string(c.value));
            board().clearTrace();
            EXPECT_EQ(setInt(FG_TRIGGERCAMERA_GPO3, c.value, port), c.code);
            const std::vector<Write> want{{cam(port, select), port, c.source},
                                          {cam(port, invert), port, c.inverted}};
            EXPECT_EQ(accepted(), c.code == 0 ? want : std::vector<Write>{});
        }
    }
}

// Catches a trigger output written while the port is stopped asynchronously, and the camera trigger
// output held back as well.
TEST_F(DovrakelTriggerValues, TriggerOutputCachedWhileAsyncStopped) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        ASSERT_EQ(setInt(FG_TRIGGERSTATE, ASY, port), 0);
        board().clearTrace();
        EXPECT_EQ(setInt(FG_TRIGGEROUT_SELECT2, 1, port), 0);
        EXPECT_TRUE(accepted().empty());
        EXPECT_EQ(get<std::int32_t>(FG_TRIGGEROUT_SELECT2, port), 1);
        EXPECT_EQ(setInt(FG_TRIGGERCAMERA_OUT_SELECT, 1, port), 0);
        EXPECT_EQ(accepted(),
                  (std::vector<Write>{{cam(port, "CameraControl_SelectTrigger_Select_Select"), port, 1},
                                      {cam(port, "CameraControl_SelectTrigger_Polarity_Invert"), port, 0}}));
    }
}

// Catches a clear of the lowest and highest frequency that writes a constant instead of toggling what its
// register holds.
TEST_F(DovrakelTriggerValues, MinMaxFrequencyClearToggles) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        const std::string clear = cam(port, "InputStatistics_ClearMinMax_Value");
        ASSERT_EQ(setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, port), 0);
        ASSERT_EQ(setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, port), 0);
        EXPECT_EQ(accepted(), (std::vector<Write>{{clear, port, 1}, {clear, port, 0}}));
        board().clearTrace();
    }
}

// Catches the software trigger's refusals in another order (the count against the queue first, then
// mode, state and busy flag), a queue limit that does not follow the queue mode, and pulses lost.
TEST_F(DovrakelTriggerValues, SoftwareTriggerRefusalsAndQueue) {
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        const std::string pulse = cam(port, "TriggerMode_SoftwareTrigger_Mode");
        const std::string maximumReached = cam(port, "Generators_Generator_MaximumReached_Status");
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 2, port), -6000);
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, port), -2140);
        ASSERT_EQ(setInt(FG_AREATRIGGERMODE, SW, port), 0);
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, port), -2141);
        ASSERT_EQ(setInt(FG_TRIGGERSTATE, ACT, port), 0);
        board().scriptRead(maximumReached, std::uint32_t{0});  // the generator has not finished
        board().clearTrace();
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, port), -60);
        EXPECT_TRUE(accepted().empty());
        ASSERT_EQ(setInt(FG_TRIGGERQUEUE_MODE, 1, port), 0);
        EXPECT_EQ(node(port, FG_SENDSOFTWARETRIGGER)->value.int32Value.max, 2040);
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 2041, port), -6000);
        board().clearTrace();
        EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 2040, port), 0);
        EXPECT_EQ(accepted(), std::vector<Write>(2040, Write{pulse, port, 2}));
        EXPECT_EQ(get<std::int32_t>(FG_SENDSOFTWARETRIGGER, port), 2040);
    }
}

// Catches a fill level read in a mode or state where the queue does not count, another port's full bit
// of the shared status word, the maximum-reached rule inverted, and the software trigger's fill level not
// multiplied by the pulse multiplier.
TEST_F(DovrakelTriggerValues, QueueFillLevels) {
    const std::string status = monitoring("ReadQueueStatus_Status");
    for (int port = 0; port < kPorts; ++port) {
        SCOPED_TRACE(port);
        const std::string queued = cam(port, "Generators_QueueValue_Status");
        const std::string maximumReached = cam(port, "Generators_Generator_MaximumReached_Status");
        const std::uint32_t full = 1u << (3 * port + 1);
        const struct {
            std::int32_t mode, state;
            std::uint32_t status, queued, maximumReached, level;
        } cases[] = {
            {GEN, ACT, full, 5, 1, 0},  {EXT, ASY, full, 5, 1, 0},  {EXT, ACT, full, 5, 1, 2040},
            {EXT, ACT, ~full, 0, 0, 1}, {EXT, SST, ~full, 0, 1, 0}, {SW, ACT, ~full, 7, 1, 7},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.state));
            enter(port, c.mode, c.state);
            board().scriptRead(status, c.status);
            board().scriptRead(queued, c.queued);
            board().scriptRead(maximumReached, c.maximumReached);
            EXPECT_EQ(get<std::uint32_t>(FG_TRIGGERQUEUE_FILLLEVEL, port), c.level);
            board().reset();
        }
        enter(port, SW, ACT);
        ASSERT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 3, port), 0);
        board().scriptRead(queued, std::uint32_t{5});
        EXPECT_EQ(get<std::uint32_t>(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, port), 15u);
        enter(port, EXT, ACT);
        EXPECT_EQ(get<std::uint32_t>(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, port), 0u);
    }
}

}  // namespace
}  // namespace dovrakel_trigger_test
