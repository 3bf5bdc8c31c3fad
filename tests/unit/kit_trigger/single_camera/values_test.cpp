#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "single_camera_channel.h"

namespace single_camera_trigger_test {
namespace {

constexpr double kMinimumRate = 0.0291038304567337;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int32_t GEN = 1, EXT = 2, SW = 4;
constexpr std::int32_t ACT = 0, ASY = 1;

const std::string kPeriod = cam0("Generators_Generator_MinimumPeriod_Number");
const std::string kStatus = monitoring("ReadQueueStatus_Status", singleCameraLayout());
const std::string kQueueValue = cam0("Generators_QueueValue_Status");
const std::string kMaximumReached = cam0("Generators_Generator_MaximumReached_Status");

std::int32_t widthId(int g) {
    return FG_TRIGGER_PULSEFORMGEN0_WIDTH + 4 * g;
}
std::int32_t downscaleId(int g) {
    return FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE + 4 * g;
}

using SingleCameraTriggerValues = TriggerTest;

// ---- rate ------------------------------------------------------------------------------------------------

// Catches a period word that rounds or loses the offset, a read-back of the cached double, a rate outside
// the range or not finite that is written, and a generator start that fails at the minimum rate (its
// round trip falls just below the accepted range; the re-applied rate is clamped into it).
TEST_F(SingleCameraTriggerValues, RateWordsRefusalsAndTheMinimum) {
    const struct {
        double hertz;
        std::int32_t code;
        std::uint64_t word;  // the last period word afterwards
    } cases[] = {
        {8.0, 0, 15624990},
        {kMinimumRate, 0, 4294967287u},
        {0.029, -6000, 4294967287u},
        {12500000.5, -6000, 4294967287u},
        {kNaN, -6000, 4294967287u},
        {kInfinity, -6000, 4294967287u},
        {-kInfinity, -6000, 4294967287u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hertz);
        EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, c.hertz, 0), c.code);
        EXPECT_EQ(lastWriteOf(kPeriod, 0), c.word);
    }
    board().clearTrace();
    ASSERT_EQ(setInt(FG_TRIGGERSTATE, ACT, 0), 0);  // generator mode: the start re-applies the rate
    EXPECT_EQ(lastWriteOf(kPeriod, 0), 4294967287u);
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGERSTATE, 0), ACT);
    ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 8.0, 0), 0);
    EXPECT_EQ(get<double>(FG_TRIGGER_FRAMESPERSECOND, 0), 8.000000000000002);
}

// Catches a rate checked against no pulse form, the wrong one or without its downscale: with generator
// 0's start-up width of 4000 µs, 250 Hz (and the top of the range, a period of 0.08 µs) is refused with the
// period word kept, and passes once the generator takes every second trigger.
TEST_F(SingleCameraTriggerValues, RateAgainstThePulseForms) {
    const struct {
        double hertz;
        std::int32_t code;
        std::uint64_t word;
    } cases[] = {{12500000.0, -2079, 15624990}, {250.0, -2079, 15624990}, {249.0, 0, 501999}};
    board().clearTrace();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hertz);
        EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, c.hertz, 0), c.code);
        EXPECT_EQ(board().read<std::uint32_t>(kPeriod, 0), c.word);
    }
    EXPECT_EQ(accepted(), (std::vector<Write>{{kPeriod, 0, 501999}}));
    // Every second trigger reaches generator 0: its pulse has two periods of 250 Hz.
    ASSERT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, 2, 0), 0);
    EXPECT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, 250.0, 0), 0);
    EXPECT_EQ(board().read<std::uint32_t>(kPeriod, 0), 499990u);
}

// ---- input -----------------------------------------------------------------------------------------------

// Catches a debounce converted in the wrong unit, rounded the wrong way, or accepted beyond its register
// or not finite.
TEST_F(SingleCameraTriggerValues, Debounce) {
    const std::string debounce = "Device1_Process1_Trigger_TriggerInput_Debounce8_Prescale_Period";
    const struct {
        double micros;
        std::int32_t code;
        std::uint64_t word;  // 0: nothing written
    } cases[] = {{0.048, 0, 2}, {1.512, 0, 63}, {1.513, -6000, 0}, {kNaN, -6000, 0}, {1.0, 0, 42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.micros);
        board().clearTrace();
        EXPECT_EQ(setReal(FG_TRIGGERIN_DEBOUNCE, c.micros, 0), c.code);
        const std::vector<Write> want =
            c.word ? std::vector<Write>{{debounce, 0, c.word}} : std::vector<Write>{};
        EXPECT_EQ(accepted(), want);
    }
    EXPECT_EQ(get<double>(FG_TRIGGERIN_DEBOUNCE, 0), 1.008);
}

// ---- pulse-form generators -------------------------------------------------------------------------------

// Catches a width that rounds on every generator, a width above the largest the 32-bit register holds
// accepted by any generator (34359738.3672 µs: generator 0 would round it up to 2^32 ticks, the others
// truncate it to 2^32 - 1), the largest (34359738.36 µs, 2^32 - 1 ticks either way) refused before the fit
// check, and a width that is not finite.
TEST_F(SingleCameraTriggerValues, WidthTicksPerGenerator) {
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        const std::string reg = cam0(generator(g, "Width_Width"));
        board().clearTrace();
        ASSERT_EQ(setReal(widthId(g), 1.0049, 0), 0);  // 125.6125 ticks
        ASSERT_EQ(setReal(widthId(g), 1.006, 0), 0);   // 125.75 ticks
        const std::uint64_t ticks = g == 0 ? 126u : 125u;
        EXPECT_EQ(accepted(), (std::vector<Write>{{reg, 0, ticks}, {reg, 0, ticks}}));
        EXPECT_EQ(get<double>(widthId(g), 0), g == 0 ? 1.008 : 1.0);
        EXPECT_EQ(setReal(widthId(g), 34359738.3672, 0), -6000);
        EXPECT_EQ(setReal(widthId(g), 34359738.36, 0), -2079);  // fits the register, not the 8 Hz period
        EXPECT_EQ(setReal(widthId(g), 34359738.4, 0), -6000);
        EXPECT_EQ(setReal(widthId(g), kNaN, 0), -6000);
        EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN0_DELAY + 4 * g, kInfinity, 0), -6000);
        EXPECT_EQ(accepted().size(), 2u);
        EXPECT_EQ(get<double>(widthId(g), 0), g == 0 ? 1.008 : 1.0);
    }
}

// Catches the fit check against the wrong period or without the downscale, a delay that does not fit
// 32 bits, and a downscale at or below the phase accepted.
TEST_F(SingleCameraTriggerValues, FitChecksAndDownscales) {
    ASSERT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 1.0, 0), 0);
    EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 125000.0, 0), -2079);  // 8 Hz: 124999.99999999997 µs
    EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN1_WIDTH, 124999.0, 0), 0);
    ASSERT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 2, 0), 0);
    EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN2_WIDTH, 125000.0, 0), 0);
    EXPECT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 8, 0), -6000);
    ASSERT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 3, 0), 0);
    ASSERT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, 2, 0), 0);
    EXPECT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 2, 0), -6000);
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, 0), 3);
    // The longest delay fits 32 bits at the lowest rate.
    ASSERT_EQ(setReal(FG_TRIGGER_FRAMESPERSECOND, kMinimumRate, 0), 0);
    board().clearTrace();
    EXPECT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN2_DELAY, 34000000.0, 0), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{{cam0(generator(2, "Delay_Delay")), 0, 4250000000u}}));
}

// Catches a sequencer order that lets the selected pulse exceed the downscale between the two writes.
TEST_F(SingleCameraTriggerValues, MultiplyPulsesWriteOrder) {
    const std::string downscale = cam0("Generators_Sequence_Downscale");
    const std::string selected = cam0("Generators_Sequence_SelectedPulse");
    const std::string clear = cam0("Generators_ClearDownscale_Mode");
    ASSERT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 5, 0), 0);
    ASSERT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 1, 0), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{{downscale, 0, 5},
                                              {selected, 0, 5},
                                              {clear, 0, 2},
                                              {selected, 0, 1},
                                              {downscale, 0, 1},
                                              {clear, 0, 2}}));
}

// ---- queue and software trigger ---------------------------------------------------------------------------

// Catches the queue mode writing in the generator mode, or in the external mode without re-applying the
// rate first; the software trigger's node maximum not following the queue mode.
TEST_F(SingleCameraTriggerValues, QueueModeWrites) {
    ParameterNode* software = node(0, FG_SENDSOFTWARETRIGGER);
    ASSERT_NE(software, nullptr);
    ASSERT_EQ(setInt(FG_TRIGGERQUEUE_MODE, 1, 0), 0);  // mode 1
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(software->value.int32Value.max, 2040);
    ASSERT_EQ(setInt(FG_TRIGGERQUEUE_MODE, 0, 0), 0);
    EXPECT_EQ(software->value.int32Value.max, 1);
    ASSERT_EQ(setInt(FG_AREATRIGGERMODE, EXT, 0), 0);
    board().clearTrace();
    ASSERT_EQ(setInt(FG_TRIGGERQUEUE_MODE, 1, 0), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{{kPeriod, 0, 15624990},
                                              {cam0("Generators_Queue_QueueFullValue_Number"), 0, 2040},
                                              {cam0("Generators_Queue_QueueEnabled_Select"), 0, 1}}));
    EXPECT_EQ(software->value.int32Value.max, 2040);
}

// Catches the software trigger's refusals in the wrong order (mode before state) or a refused count kept,
// and pulses not written once each: 2040 with the queue on.
TEST_F(SingleCameraTriggerValues, SoftwareTrigger) {
    const std::string trigger = cam0("TriggerMode_SoftwareTrigger_Mode");
    ASSERT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, 0), -2140);  // mode 1
    EXPECT_EQ(get<std::uint32_t>(FG_SENDSOFTWARETRIGGER, 0), 1u);
    ASSERT_EQ(setInt(FG_AREATRIGGERMODE, SW, 0), 0);
    EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 1, 0), -2141);  // synchronously stopped
    ASSERT_EQ(setInt(FG_TRIGGERSTATE, ACT, 0), 0);
    EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 2, 0), -6000);  // queue off
    ASSERT_EQ(setInt(FG_TRIGGERQUEUE_MODE, 1, 0), 0);
    EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 2041, 0), -6000);
    board().clearTrace();
    ASSERT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 2040, 0), 0);
    EXPECT_EQ(accepted(), std::vector<Write>(2040, Write{trigger, 0, 2}));
    ASSERT_EQ(setInt(FG_AREATRIGGERMODE, GEN, 0), 0);
    EXPECT_EQ(setInt(FG_SENDSOFTWARETRIGGER, 5, 0), -2140);
    EXPECT_EQ(get<std::uint32_t>(FG_SENDSOFTWARETRIGGER, 0), 2040u);
}

// Catches fill levels read in a state that has none, status bits read at another position, and the
// software fill level not multiplied or reported outside the software mode.
TEST_F(SingleCameraTriggerValues, FillLevels) {
    ASSERT_EQ(setInt(FG_AREATRIGGERMODE, SW, 0), 0);
    ASSERT_EQ(setInt(FG_TRIGGERSTATE, ASY, 0), 0);
    board().clearTrace();
    EXPECT_EQ(get<std::uint32_t>(FG_TRIGGERQUEUE_FILLLEVEL, 0), 0u);
    for (const auto& e : board().trace()) EXPECT_FALSE(e.isGet()) << e.line;
    ASSERT_EQ(setInt(FG_TRIGGERSTATE, ACT, 0), 0);
    // Each case scripts the registers it reads, in the order they are read.
    const struct {
        std::uint32_t status, queueValue, maximumReached;
        int reads;
        std::uint32_t level;
    } cases[] = {{2, 0, 0, 1, 2040}, {~2u, 4, 0, 2, 4}, {0, 0, 0, 3, 1}, {0, 0, 1, 3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        board().scriptRead(kStatus, c.status);
        if (c.reads > 1) board().scriptRead(kQueueValue, c.queueValue);
        if (c.reads > 2) board().scriptRead(kMaximumReached, c.maximumReached);
        EXPECT_EQ(get<std::uint32_t>(FG_TRIGGERQUEUE_FILLLEVEL, 0), c.level);
    }
    ASSERT_EQ(setInt(FG_TRIGGER_MULTIPLY_PULSES, 3, 0), 0);
    board().scriptRead(kStatus, std::uint32_t{0});
    board().scriptRead(kQueueValue, std::uint32_t{4});
    for (const std::int32_t mode : {SW, EXT, GEN}) {
        ASSERT_EQ(setInt(FG_AREATRIGGERMODE, mode, 0), 0);
        EXPECT_EQ(get<std::uint32_t>(FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, 0), mode == SW ? 12u : 0u) << mode;
    }
}

// ---- outputs and status ----------------------------------------------------------------------------------

// Catches a source written with another row's code or invert flag or a value beyond the rows accepted,
// on every one of the seventeen lines (outputs 4 to 7 included).
TEST_F(SingleCameraTriggerValues, SourcesOnEveryLine) {
    const struct {
        std::int32_t value;
        std::uint64_t code, invert;  // code 9: refused
    } cases[] = {{5, 5, 1}, {4, 5, 0}, {11, 4, 1}, {12, 9, 0}, {-1, 9, 0}};
    for (const Line& line : lines(singleCameraLayout())) {
        for (const auto& c : cases) {
            SCOPED_TRACE(line.select + " value " + std::to_string(c.value));
            board().clearTrace();
            if (c.code == 9) {
                EXPECT_EQ(setInt(line.id, c.value, 0), -6000);
                EXPECT_TRUE(accepted().empty());
                continue;
            }
            ASSERT_EQ(setInt(line.id, c.value, 0), 0);
            EXPECT_EQ(accepted(),
                      (std::vector<Write>{{cam0(line.select), 0, c.code}, {cam0(line.invert), 0, c.invert}}));
            EXPECT_EQ(get<std::int32_t>(line.id, 0), c.value);
        }
    }
}

// Catches a trigger output written while stopped asynchronously (the camera lines are written in every
// state).
TEST_F(SingleCameraTriggerValues, TriggerOutputWaitsWhileAsyncStopped) {
    ASSERT_EQ(setInt(FG_TRIGGERSTATE, ASY, 0), 0);
    board().clearTrace();
    EXPECT_EQ(setInt(FG_TRIGGEROUT_SELECT2, 0, 0), 0);
    EXPECT_EQ(setInt(FG_TRIGGEROUT_SELECT6, 0, 0), 0);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGEROUT_SELECT2, 0), 0);
    EXPECT_EQ(setInt(FG_TRIGGERCAMERA_GPO0, 0, 0), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{{cam0("CameraControl_Select0_Select_Select"), 0, 0},
                                              {cam0("CameraControl_Select0_Polarity_Invert"), 0, 0}}));
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGEROUT_SELECT6, 0), 0);
}

// Catches the min/max clear writing a constant instead of toggling, frequencies in the wrong unit, and the
// missing-frame and exceeded flags read at another bit or in a mode that has none.
TEST_F(SingleCameraTriggerValues, StatisticsAndStatusBits) {
    const std::string clear = cam0("InputStatistics_ClearMinMax_Value");
    ASSERT_EQ(setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, 0), 0);
    ASSERT_EQ(setInt(FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, 1, 0), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{{clear, 0, 1}, {clear, 0, 0}}));
    const struct {
        std::int32_t id;
        const char* name;
    } frequencies[] = {{FG_TRIGGERIN_STATS_FREQUENCY, "InputStatistics_ReadPeriod_Status"},
                       {FG_TRIGGERIN_STATS_MINFREQUENCY, "InputStatistics_ReadMax_Status"},
                       {FG_TRIGGERIN_STATS_MAXFREQUENCY, "InputStatistics_ReadMin_Status"}};
    for (const auto& f : frequencies) {
        SCOPED_TRACE(f.name);
        board().scriptRead(cam0(f.name), std::uint32_t{125000});
        EXPECT_EQ(get<double>(f.id, 0), 1000.0);
        board().scriptRead(cam0(f.name), std::uint32_t{0});
        EXPECT_EQ(get<double>(f.id, 0), kInfinity);
    }
    const struct {
        std::uint32_t status;
        std::int32_t missing, exceededInMode2;
    } cases[] = {{4, 1, 0}, {5, 1, 1}, {3, 0, 1}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        board().scriptRead(kStatus, c.status, 2);
        ASSERT_EQ(setInt(FG_AREATRIGGERMODE, GEN, 0), 0);
        EXPECT_EQ(get<std::int32_t>(FG_MISSING_CAMERA_FRAME_RESPONSE, 0), c.missing);
        EXPECT_EQ(get<std::int32_t>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 0), 0);
        ASSERT_EQ(setInt(FG_AREATRIGGERMODE, EXT, 0), 0);
        EXPECT_EQ(get<std::int32_t>(FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, 0), c.exceededInMode2);
    }
}

// Catches the pulse count, the input status or generator 3's delay read from another register or from the
// cache (each applet keeps them at slots of its own), and the delay written in other ticks.
TEST_F(SingleCameraTriggerValues, ReadsFromTheirOwnRegisters) {
    board().scriptRead(cam0("InputStatistics_ReadPulses_Status"), std::uint32_t{4711});
    EXPECT_EQ(get<std::int32_t>(FG_TRIGGERIN_STATS_PULSECOUNT, 0), 4711);
    board().scriptRead("Device1_Process1_Trigger_TriggerInput_InputStatus_Status", std::uint32_t{0x5A});
    EXPECT_EQ(get<std::int32_t>(FG_DIGIO_INPUT, 0), 0x5A);
    const std::string delay = cam0(generator(3, "Delay_Delay"));
    board().clearTrace();
    ASSERT_EQ(setReal(FG_TRIGGER_PULSEFORMGEN3_DELAY, 1.0, 0), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{{delay, 0, 125}}));
    EXPECT_EQ(get<double>(FG_TRIGGER_PULSEFORMGEN3_DELAY, 0), 1.0);
    board().scriptRead(delay, std::uint32_t{250});
    EXPECT_EQ(get<double>(FG_TRIGGER_PULSEFORMGEN3_DELAY, 0), 2.0);
}

// ---- limits ----------------------------------------------------------------------------------------------

// Catches the input downscale not reaching its register, and a limit updater writing another node or
// field: the input downscale and phase, and generator 2's downscale and phase, with the other generators'
// nodes unchanged.
TEST_F(SingleCameraTriggerValues, DependentLimits) {
    ASSERT_EQ(setInt(FG_TRIGGERIN_DOWNSCALE, 3, 0), 0);
    EXPECT_EQ(lastWriteOf(cam0("Downscale_Downscale_Downscale"), 0), 3u);
    ASSERT_EQ(setInt(FG_TRIGGERIN_DOWNSCALE, 5, 0), 0);
    EXPECT_EQ(node(0, FG_TRIGGERIN_DOWNSCALE_PHASE)->value.int32Value.max, 4);
    ASSERT_EQ(setInt(FG_TRIGGERIN_DOWNSCALE_PHASE, 4, 0), 0);
    EXPECT_EQ(node(0, FG_TRIGGERIN_DOWNSCALE)->value.int32Value.min, 5);

    std::vector<std::int32_t> before;
    for (int g = 0; g < 4; ++g) {
        before.push_back(node(0, downscaleId(g))->value.int32Value.min);
        before.push_back(node(0, downscaleId(g) + 1)->value.int32Value.max);
    }
    ASSERT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, 7, 0), 0);
    ASSERT_EQ(setInt(FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, 3, 0), 0);
    for (int g = 0; g < 4; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(node(0, downscaleId(g))->value.int32Value.min, g == 2 ? 4 : before[2 * g]);
        EXPECT_EQ(node(0, downscaleId(g) + 1)->value.int32Value.max, g == 2 ? 6 : before[2 * g + 1]);
    }
}

}  // namespace
}  // namespace single_camera_trigger_test
