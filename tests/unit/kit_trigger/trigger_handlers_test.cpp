#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/kit/components/trigger_timing.h"
#include "trigger_fixture.h"

namespace tarv::kit::test {
namespace {

constexpr std::int32_t EXT = 2, SW = 4;
constexpr std::int32_t ACT = 0, ASY = 1;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Op = Operation;

class TriggerHandlers : public TriggerFixture {
  protected:
    void enterSoftwareMode(int port, std::int32_t state = ACT) {
        context().int32(port, context().keys.areaTriggerMode) = SW;
        context().int32(port, context().keys.triggerState) = state;
    }
};

// Catches a source decoded to the wrong select code or invert flag, or a parking level other than the
// constant level the GND and VCC rows drive: the two-generator set-up's rows and the four-generator preset's
// as documented.
TEST(TriggerOutputSources, RowsAsDocumented) {
    struct Source {
        std::int32_t value;
        std::uint32_t code, invert;
    };
    const struct {
        const TriggerConfig& config;
        std::vector<Source> rows;
        std::uint32_t constantLevel;
    } cases[] = {
        {*triggerSetups().front().config,
         {{0, 0, 0}, {1, 1, 0}, {4, 3, 0}, {5, 3, 1}, {6, 0, 1}, {7, 1, 1}, {10, 2, 0}, {11, 2, 1}},
         3},
        {fourGeneratorTrigger(),
         {{0, 0, 0},
          {1, 1, 0},
          {2, 2, 0},
          {3, 3, 0},
          {4, 5, 0},
          {5, 5, 1},
          {6, 0, 1},
          {7, 1, 1},
          {8, 2, 1},
          {9, 3, 1},
          {10, 4, 0},
          {11, 4, 1}},
         5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.size());
        ASSERT_EQ(c.config.outputSources.size(), c.rows.size());
        for (const Source& r : c.rows) {
            const OutputSourceRow* row = findOutputSource(c.config, r.value);
            ASSERT_NE(row, nullptr) << r.value;
            EXPECT_EQ(row->selectCode, r.code) << r.value;
            EXPECT_EQ(row->invert, r.invert) << r.value;
        }
        EXPECT_EQ(c.config.constantLevelCode, c.constantLevel);
    }
}

// Catches a four-generator preset with another count of generators, outputs or statistics sources, or a
// generator width that rounds or truncates where it should not (only generator 0's rounds).
TEST(TriggerOutputSources, FourGeneratorPresetCounts) {
    const TriggerConfig& c = fourGeneratorTrigger();
    EXPECT_EQ(c.generatorCount, 4);
    EXPECT_EQ(c.triggerOutputCount, 4);
    EXPECT_EQ(std::vector<bool>(std::begin(c.widthRounds), std::end(c.widthRounds)),
              (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(c.enumerations.statsSources.size(), 4u);
}

// Catches an output handler writing another row's code, the invert before the select, or accepting a
// value outside the table (the cache then keeps its value and nothing is written).
TEST_P(TriggerHandlers, EveryOutputWritesSelectCodeThenInvertFlag) {
    const int port = slavePort();
    const TriggerPortSlots& s = slots(port);
    for (std::int32_t value = -1; value <= 12; ++value) {
        const OutputSourceRow* row = findOutputSource(config(), value);
        struct Target {
            Op op;
            int instance;
            std::size_t source, invert;
        };
        std::vector<Target> targets{
            {Op::CameraTriggerOutSource, 0, s.cameraTriggerSource, s.cameraTriggerInvert}};
        for (int g = 0; g < kCameraGpoCount; ++g)
            targets.push_back({Op::CameraGpoSource, g, s.gpoSource[g], s.gpoInvert[g]});
        for (int o = 0; o < config().triggerOutputCount; ++o) {
            targets.push_back({Op::TriggerOutSource, o, s.triggerOutSource[o], s.triggerOutInvert[o]});
        }
        for (const Target& t : targets) {
            SCOPED_TRACE("value " + std::to_string(value) + " instance " + std::to_string(t.instance));
            const std::int32_t before = get<std::int32_t>(t.op, port, t.instance);
            registers.writes.clear();
            const std::int32_t code = codeOfInt(t.op, port, value, t.instance);
            if (row == nullptr) {
                EXPECT_EQ(code, FG_ERR_VALUE_OUT_OF_RANGE);
                EXPECT_TRUE(registers.writes.empty());
                EXPECT_EQ(get<std::int32_t>(t.op, port, t.instance), before);
            } else {
                EXPECT_EQ(code, 0);
                EXPECT_EQ(registers.writes, (std::vector<Write>{{t.source, port, row->selectCode},
                                                                {t.invert, port, row->invert}}));
                EXPECT_EQ(get<std::int32_t>(t.op, port, t.instance), value);
            }
        }
    }
}

// Catches trigger outputs written while the port is stopped asynchronously, or not applied when it
// becomes active; the camera outputs are written in every state.
TEST_P(TriggerHandlers, TriggerOutputsWaitWhileAsyncStopped) {
    context().int32(0, context().keys.triggerState) = ASY;
    setInt(Op::TriggerOutSource, 0, 5);
    EXPECT_TRUE(registers.writes.empty());
    EXPECT_EQ(get<std::int32_t>(Op::TriggerOutSource, 0), 5);
    setInt(Op::CameraTriggerOutSource, 0, 5);
    EXPECT_EQ(registers.writes.size(), 2u);
    setInt(Op::TriggerState, 0, ACT);  // generator mode: chain clears, outputs on, generator start
    const OutputSourceRow* vcc = findOutputSource(config(), 5);
    EXPECT_EQ(registers.cell(slots(0).triggerOutSource[0], 0), vcc->selectCode);
    EXPECT_EQ(registers.cell(slots(0).triggerOutInvert[0], 0), vcc->invert);
}

// Catches a failed invert write that keeps the new value cached (the select stays written).
TEST_P(TriggerHandlers, OutputWriteFailureRestoresTheCache) {
    registers.failWrite(2, -5);
    EXPECT_EQ(codeOfInt(Op::CameraGpoSource, 0, 5, 3), -5);
    EXPECT_EQ(get<std::int32_t>(Op::CameraGpoSource, 0, 3), 4);
    EXPECT_EQ(registers.cell(slots(0).gpoSource[3], 0), findOutputSource(config(), 5)->selectCode);
}

// Catches statistics sources beyond the generators, and clears that write anything but 2 or accept 0.
TEST_P(TriggerHandlers, StatisticsSourceAndClearCommands) {
    const int generators = config().generatorCount;
    setInt(Op::TriggerOutStatsSource, 0, generators - 1);
    EXPECT_EQ(registers.cell(slots(0).outStatsSource, 0), static_cast<std::uint32_t>(generators - 1));
    EXPECT_EQ(codeOfInt(Op::TriggerOutStatsSource, 0, generators), FG_ERR_VALUE_OUT_OF_RANGE);
    const struct {
        Op op;
        std::size_t slot;
    } clears[] = {{Op::ClearTriggerOutPulseCount, slots(0).outClearPulses},
                  {Op::ClearMissingFrameResponse, slots(0).clearMissingFrame},
                  {Op::ClearTriggerInPulseCount, slots(0).inputClearPulses},
                  {Op::ClearExceededPeriodLimits, slots(0).clearOverride}};
    for (const auto& c : clears) {
        registers.writes.clear();
        EXPECT_EQ(codeOfInt(c.op, 0, 0), FG_ERR_VALUE_OUT_OF_RANGE);
        setInt(c.op, 0, 1);
        setInt(c.op, 0, 1);
        EXPECT_EQ(registers.writes, (std::vector<Write>{{c.slot, 0, 2}, {c.slot, 0, 2}}));
        EXPECT_EQ(get<std::int32_t>(c.op, 0), 1);
    }
}

// Catches a missing-frame flag read from the wrong bit of the shared status word.
TEST_P(TriggerHandlers, MissingFrameIsThePortsBit) {
    const int port = slavePort();
    registers.set(slots(port).queueStatus, port, 1u << (2 + 3 * port));
    EXPECT_EQ(get<std::int32_t>(Op::MissingFrameResponse, port), 1);
    registers.set(slots(port).queueStatus, port, ~(1u << (2 + 3 * port)));
    EXPECT_EQ(get<std::int32_t>(Op::MissingFrameResponse, port), 0);
}

// Catches a debounce written per port instead of to the one shared register, a cache that stores the
// quantised value, or a read-back in the wrong unit.
TEST_P(TriggerHandlers, DebounceIsSharedByEveryPort) {
    setReal(Op::TriggerInDebounce, 1, 1.0);
    for (int port = 0; port < GetParam().portCount; ++port) {
        EXPECT_EQ(get<double>(Op::TriggerInDebounce, port), 1.008);
    }
    EXPECT_EQ(registers.writes, (std::vector<Write>{{slots(1).debounce, 1, 42}}));
    EXPECT_EQ(cachedReal(1, context().keys.debounce), 1.0);
    for (const double bad : {0.047, 1.513, kNaN})
        EXPECT_EQ(codeOfReal(Op::TriggerInDebounce, 0, bad), FG_ERR_VALUE_OUT_OF_RANGE);
}

// Catches input selections accepting values outside their enumerations.
TEST_P(TriggerHandlers, InputSelections) {
    for (const Op op : {Op::TriggerInSource, Op::TriggerInBypassSource}) {
        EXPECT_EQ(codeOfInt(op, 0, 8), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_EQ(codeOfInt(op, 0, -1), FG_ERR_VALUE_OUT_OF_RANGE);
        setInt(op, 0, 7);
        EXPECT_EQ(get<std::int32_t>(op, 0), 7);
    }
    setInt(Op::TriggerInPolarity, 0, 1);
    EXPECT_EQ(registers.cell(slots(0).inputInvert, 0), 1u);
    EXPECT_EQ(codeOfInt(Op::TriggerInPolarity, 0, 2), FG_ERR_VALUE_OUT_OF_RANGE);
}

// Catches a sequencer order that lets the selected pulse exceed the downscale between the two writes.
TEST_P(TriggerHandlers, MultiplyPulsesWriteOrder) {
    const TriggerPortSlots& s = slots(0);
    setInt(Op::TriggerMultiplyPulses, 0, 5);
    setInt(Op::TriggerMultiplyPulses, 0, 3);
    setInt(Op::TriggerMultiplyPulses, 0, 3);
    EXPECT_EQ(registers.writes, (std::vector<Write>{{s.sequencerDownscale, 0, 5},
                                                    {s.sequencerSelectedPulse, 0, 5},
                                                    {s.sequencerClearDownscale, 0, 2},
                                                    {s.sequencerSelectedPulse, 0, 3},
                                                    {s.sequencerDownscale, 0, 3},
                                                    {s.sequencerClearDownscale, 0, 2},
                                                    {s.sequencerSelectedPulse, 0, 3},
                                                    {s.sequencerDownscale, 0, 3},
                                                    {s.sequencerClearDownscale, 0, 2}}));
    for (const std::int32_t bad : {0, -1, 65536})
        EXPECT_EQ(codeOfInt(Op::TriggerMultiplyPulses, 0, bad), FG_ERR_VALUE_OUT_OF_RANGE);
}

// Catches downscale and phase limits that do not follow each other (input downscaler and every
// pulse-form generator alike).
TEST_P(TriggerHandlers, DownscaleAndPhaseKeepEachOthersLimits) {
    struct Pair {
        Op downscale, phase;
        int instance;
        std::int32_t downscaleId, phaseId;
        std::size_t phaseSlot;
    };
    std::vector<Pair> pairs{{Op::TriggerInDownscale, Op::TriggerInDownscalePhase, 0,
                             idOf(Operation::TriggerInDownscale), idOf(Operation::TriggerInDownscalePhase),
                             slots(0).inputDownscalePhase}};
    for (int g = 0; g < config().generatorCount; ++g) {
        pairs.push_back({Op::PulseFormGenDownscale, Op::PulseFormGenDownscalePhase, g,
                         idOf(Op::PulseFormGenDownscale, g), idOf(Op::PulseFormGenDownscalePhase, g),
                         slots(0).genPhase[g]});
    }
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.downscaleId);
        EXPECT_EQ(codeOfInt(p.phase, 0, 1, p.instance), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_EQ(codeOfInt(p.downscale, 0, 0, p.instance), FG_ERR_VALUE_OUT_OF_RANGE);
        setInt(p.downscale, 0, 4, p.instance);
        setInt(p.phase, 0, 3, p.instance);
        EXPECT_EQ(registers.cell(p.phaseSlot, 0), 4u);
        EXPECT_EQ(node(0, p.downscaleId).value.int32Value.min, 4);
        EXPECT_EQ(node(0, p.phaseId).value.int32Value.max, 3);
        EXPECT_EQ(codeOfInt(p.phase, 0, 4, p.instance), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_EQ(codeOfInt(p.downscale, 0, 3, p.instance), FG_ERR_VALUE_OUT_OF_RANGE);
    }
    EXPECT_EQ(codeOfInt(Op::TriggerInDownscale, 0, 2147483647), 0);
    EXPECT_EQ(codeOfInt(Op::TriggerInDownscale, 0, std::numeric_limits<std::int32_t>::min()),
              FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(codeOfInt(Op::PulseFormGenDownscale, 0, 8), FG_ERR_VALUE_OUT_OF_RANGE);
}

// Catches a failed limit write that still moves the partner's limit or keeps the new value.
TEST_P(TriggerHandlers, DownscaleWriteFailureLeavesLimitsAlone) {
    node(0, idOf(Operation::TriggerInDownscalePhase)).value.int32Value.max = 0;
    registers.failWrite(1, -9);
    EXPECT_EQ(codeOfInt(Op::TriggerInDownscale, 0, 6), -9);
    EXPECT_EQ(get<std::int32_t>(Op::TriggerInDownscale, 0), 1);
    EXPECT_EQ(node(0, idOf(Operation::TriggerInDownscalePhase)).value.int32Value.max, 0);
}

// Catches width conversions that round on every generator, a width tick count above 32 bits that reaches
// the register truncated, and non-finite values.
TEST_P(TriggerHandlers, PulseWidthTicksPerGenerator) {
    setReal(Op::TriggerRate, 0, 10.0);
    for (int g = 0; g < config().generatorCount; ++g) {
        setReal(Op::PulseFormGenWidth, 0, 1.5, g);
        const std::uint32_t want = config().widthRounds[g] ? 188 : 187;
        EXPECT_EQ(registers.cell(slots(0).genWidth[g], 0), want) << g;
        EXPECT_EQ(get<double>(Op::PulseFormGenWidth, 0, g), want * 8.0 / 1000.0) << g;
        setReal(Op::PulseFormGenDelay, 0, 1.5, g);
        EXPECT_EQ(registers.cell(slots(0).genDelay[g], 0), 188u) << g;
        registers.writes.clear();
        for (const double bad : {34359738.368, 34359738.37, kNaN, 0.5, 68000000.0}) {
            EXPECT_EQ(codeOfReal(Op::PulseFormGenWidth, 0, bad, g), FG_ERR_VALUE_OUT_OF_RANGE) << bad;
        }
        for (const double bad : {-0.5, 34000000.5, kNaN}) {
            EXPECT_EQ(codeOfReal(Op::PulseFormGenDelay, 0, bad, g), FG_ERR_VALUE_OUT_OF_RANGE) << bad;
        }
        EXPECT_TRUE(registers.writes.empty());
        EXPECT_EQ(cachedReal(0, context().keys.genWidth[g]), 1.5);
    }
}

// Catches a width maximum the register cannot hold: at the slowest trigger rate the largest width shown,
// 4294967295 ticks of 8 ns, is accepted by every generator, rounding or truncating, and fills the register.
TEST_P(TriggerHandlers, PulseWidthMaximumFillsTheRegister) {
    setReal(Op::TriggerRate, 0, 0.0291038304567337);
    for (int g = 0; g < config().generatorCount; ++g) {
        EXPECT_EQ(codeOfReal(Op::PulseFormGenWidth, 0, 34359738.36, g), FG_OK) << g;
        EXPECT_EQ(registers.cell(slots(0).genWidth[g], 0), 0xFFFFFFFFu) << g;
    }
}

// Catches fit checks against the wrong period or partner: the documented cases at 10 Hz and at 8 Hz.
TEST_P(TriggerHandlers, PulseFormFitChecks) {
    setReal(Op::TriggerRate, 0, 10.0);
    setReal(Op::PulseFormGenDelay, 0, 0.0);
    EXPECT_EQ(codeOfReal(Op::PulseFormGenWidth, 0, 100000.0), FG_ERR_DEPENDENT_CHECK_FAILED);
    EXPECT_EQ(codeOfReal(Op::PulseFormGenWidth, 0, 99999.0), 0);
    setInt(Op::PulseFormGenDownscale, 0, 2);
    EXPECT_EQ(codeOfReal(Op::PulseFormGenWidth, 0, 199999.0), 0);
    EXPECT_EQ(codeOfInt(Op::PulseFormGenDownscale, 0, 1), FG_ERR_DOWNSCALE_CHECK_FAILED);
    EXPECT_EQ(get<std::int32_t>(Op::PulseFormGenDownscale, 0), 2);
    EXPECT_EQ(codeOfReal(Op::PulseFormGenDelay, 0, 200000.0), FG_ERR_DEPENDENT_CHECK_FAILED);
    // The rate check: every generator's demand against the new period.
    EXPECT_EQ(codeOfReal(Op::TriggerRate, 0, 10.0001), FG_ERR_DEPENDENT_CHECK_FAILED);
    EXPECT_EQ(cachedReal(0, context().keys.rate), 10.0);
    setReal(Op::TriggerRate, 0, 8.0);
    EXPECT_EQ(codeOfReal(Op::PulseFormGenWidth, 0, 250000.0),
              FG_ERR_DEPENDENT_CHECK_FAILED);  // 125000 per pulse
}

// Catches rate refusals that cache or write, and the documented period words.
TEST_P(TriggerHandlers, RateWritesTheMinimumPeriod) {
    setReal(Op::TriggerRate, 0, 8.0);
    EXPECT_EQ(registers.cell(slots(0).minimumPeriod, 0), 15624990u);
    EXPECT_EQ(get<double>(Op::TriggerRate, 0), 8.000000000000002);
    setReal(Op::TriggerRate, 0, 12500000.0);
    EXPECT_EQ(registers.cell(slots(0).minimumPeriod, 0), 1u);
    registers.writes.clear();
    for (const double bad : {0.029, 12500000.5, kNaN, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(codeOfReal(Op::TriggerRate, 0, bad), FG_ERR_VALUE_OUT_OF_RANGE) << bad;
    }
    EXPECT_TRUE(registers.writes.empty());
    EXPECT_EQ(cachedReal(0, context().keys.rate), 12500000.0);
}

// Catches a queue mode that writes in the generator mode, or whose node limit does not follow it.
TEST_P(TriggerHandlers, QueueModeInGeneratorModeOnlyMovesTheLimit) {
    setInt(Op::TriggerQueueMode, 0, 1);
    EXPECT_TRUE(registers.writes.empty());
    EXPECT_EQ(node(0, idOf(Operation::SendSoftwareTrigger)).value.int32Value.max, 2040);
    setInt(Op::TriggerQueueMode, 0, 0);
    EXPECT_EQ(node(0, idOf(Operation::SendSoftwareTrigger)).value.int32Value.max, 1);
    EXPECT_EQ(codeOfInt(Op::TriggerQueueMode, 0, 2), FG_ERR_VALUE_OUT_OF_RANGE);
}

// Catches the queue writes in the wrong order or with the wrong depth, and a rate re-apply that skips
// the clamp.
TEST_P(TriggerHandlers, QueueModeOutsideTheGeneratorMode) {
    const TriggerPortSlots& s = slots(0);
    context().int32(0, context().keys.areaTriggerMode) = EXT;
    setReal(Op::TriggerRate, 0, trigger::kMinimumRate);
    registers.writes.clear();
    setInt(Op::TriggerQueueMode, 0, 1);
    setInt(Op::TriggerQueueMode, 0, 0);
    EXPECT_EQ(registers.writes, (std::vector<Write>{{s.minimumPeriod, 0, 4294967287u},
                                                    {s.queueFullValue, 0, 2040},
                                                    {s.queueEnabled, 0, 1},
                                                    {s.minimumPeriod, 0, 10},
                                                    {s.queueFullValue, 0, 1},
                                                    {s.queueEnabled, 0, 0}}));
}

// Catches a failed nested rate set that keeps the new queue mode or moves the limit.
TEST_P(TriggerHandlers, QueueModeFailureRestores) {
    context().int32(0, context().keys.areaTriggerMode) = SW;
    registers.failWrite(1, -3);
    EXPECT_EQ(codeOfInt(Op::TriggerQueueMode, 0, 1), -3);
    EXPECT_EQ(get<std::int32_t>(Op::TriggerQueueMode, 0), 0);
    EXPECT_EQ(node(0, idOf(Operation::SendSoftwareTrigger)).value.int32Value.max, 0);
}

// Catches the software trigger's refusals in the wrong order, or one that keeps the new count.
TEST_P(TriggerHandlers, SoftwareTriggerRefusalOrder) {
    const std::size_t busySlot = slots(0).maximumReached;
    EXPECT_EQ(codeOfInt(Op::SendSoftwareTrigger, 0, 0), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(codeOfInt(Op::SendSoftwareTrigger, 0, 2), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(codeOfInt(Op::SendSoftwareTrigger, 0, 1), FG_ERR_TRIGGER_MODE_NOT_SOFTWARE);
    enterSoftwareMode(0, ASY);
    EXPECT_EQ(codeOfInt(Op::SendSoftwareTrigger, 0, 1), FG_ERR_TRIGGER_NOT_ACTIVE);
    enterSoftwareMode(0, ACT);
    registers.set(busySlot, 0, 0);  // generator status 0: busy
    EXPECT_EQ(codeOfInt(Op::SendSoftwareTrigger, 0, 1), FG_ERR_SOFTWARE_TRIGGER_BUSY);
    EXPECT_TRUE(registers.writes.empty());
    EXPECT_EQ(get<std::int32_t>(Op::SendSoftwareTrigger, 0), 1);
    context().int32(0, context().keys.queueMode) = 1;  // with the queue on there is no busy test
    EXPECT_EQ(codeOfInt(Op::SendSoftwareTrigger, 0, 2041), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(codeOfInt(Op::SendSoftwareTrigger, 0, 3), 0);
    EXPECT_EQ(get<std::int32_t>(Op::SendSoftwareTrigger, 0), 3);
}

// Catches pulses sent without the spacing wait, or a wrong count.
TEST_P(TriggerHandlers, SoftwareTriggerSendsSpacedPulses) {
    enterSoftwareMode(0);
    context().int32(0, context().keys.queueMode) = 1;
    setInt(Op::SendSoftwareTrigger, 0, 2040);
    EXPECT_EQ(registers.writes.size(), 2040u);
    EXPECT_EQ(registers.writes.front(), (Write{slots(0).softwareTrigger, 0, 2}));
    EXPECT_EQ(waits, 2040);
}

// Catches status reads of the wrong bits, and reads made where the value is fixed.
TEST_P(TriggerHandlers, StatusValues) {
    const int port = slavePort();
    const TriggerPortSlots& s = slots(port);
    EXPECT_EQ(get<std::uint32_t>(Op::TriggerQueueFillLevel, port), 0u);
    EXPECT_EQ(get<std::uint32_t>(Op::SoftwareTriggerBusy, port), 0u);
    EXPECT_EQ(get<std::uint32_t>(Op::ExceededPeriodLimits, port), 0u);
    EXPECT_EQ(registers.reads, 0);
    enterSoftwareMode(port);
    setInt(Op::TriggerMultiplyPulses, port, 3);
    registers.set(s.maximumReached, port, 1);
    registers.set(s.queueValue, port, 7);
    EXPECT_EQ(get<std::uint32_t>(Op::TriggerQueueFillLevel, port), 7u);
    EXPECT_EQ(get<std::uint32_t>(Op::SoftwareTriggerQueueFillLevel, port), 21u);
    EXPECT_EQ(get<std::uint32_t>(Op::SoftwareTriggerBusy, port), 1u);
    registers.set(s.queueValue, port, 0);
    EXPECT_EQ(get<std::uint32_t>(Op::SoftwareTriggerBusy, port), 0u);
    registers.set(s.maximumReached, port, 0);
    EXPECT_EQ(get<std::uint32_t>(Op::TriggerQueueFillLevel, port), 1u);
    registers.set(s.queueStatus, port, (1u << (3 * port + 1)) | (1u << (3 * port)));
    EXPECT_EQ(get<std::uint32_t>(Op::TriggerQueueFillLevel, port), 2040u);
    EXPECT_EQ(get<std::uint32_t>(Op::ExceededPeriodLimits, port), 1u);
    context().int32(port, context().keys.triggerState) = ASY;
    EXPECT_EQ(get<std::uint32_t>(Op::TriggerQueueFillLevel, port), 0u);
}

// Catches input statistics in the wrong unit and getters that swallow read failures.
TEST_P(TriggerHandlers, InputReadsAndFailures) {
    registers.set(slots(0).inputPeriod, 0, 125000);
    EXPECT_EQ(get<double>(Op::TriggerInFrequency, 0), 1000.0);
    registers.set(slots(0).inputStatus, 0, 0xA5);
    EXPECT_EQ(get<std::uint32_t>(Op::DigitalInputs, GetParam().portCount - 1), 0xA5u);
    registers.failRead(1, -44);
    double value = 3.0;
    EXPECT_THROW(trigger->get(Op::TriggerInDebounce, {0, 0, &value, false}), int);
    EXPECT_EQ(value, 3.0);
}

// Catches the lowest and highest frequency read from the wrong period register, a clear that writes
// instead of toggling, and the three answering where the register list has none of their registers.
TEST_P(TriggerHandlers, MinimumAndMaximumInputFrequency) {
    for (int port = 0; port < GetParam().portCount; ++port) {
        SCOPED_TRACE(port);
        const TriggerPortSlots& s = slots(port);
        const SetCall clear{port, 0, ParameterValue::ofInt32(1), false, false};
        if (!s.inputClearMinMax) {
            double value = 0.0;
            for (const Op op : {Op::TriggerInMinFrequency, Op::TriggerInMaxFrequency}) {
                EXPECT_EQ(codeOfGet(op, port, &value), FG_ERR_INVALID_PARAMETER);
            }
            std::int32_t cached = 0;
            EXPECT_EQ(codeOfGet(Op::ClearTriggerInMinMaxFrequency, port, &cached), FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(trigger->checkValue(Op::ClearTriggerInMinMaxFrequency, clear),
                      std::optional<std::int32_t>(FG_ERR_INVALID_PARAMETER));
            EXPECT_EQ(trigger->set(Op::ClearTriggerInMinMaxFrequency, clear), FG_ERR_INVALID_PARAMETER);
            EXPECT_EQ(registers.reads, 0);
            EXPECT_TRUE(registers.writes.empty());
            continue;
        }
        registers.set(*s.inputPeriodMax, port, 125000);  // the longest period: the lowest frequency
        registers.set(*s.inputPeriodMin, port, 0);
        EXPECT_EQ(get<double>(Op::TriggerInMinFrequency, port), 1000.0);
        EXPECT_EQ(get<double>(Op::TriggerInMaxFrequency, port), std::numeric_limits<double>::infinity());
        registers.set(*s.inputPeriodMin, port, 15625);
        EXPECT_EQ(get<double>(Op::TriggerInMaxFrequency, port), 8000.0);

        registers.writes.clear();
        EXPECT_EQ(codeOfInt(Op::ClearTriggerInMinMaxFrequency, port, 0), FG_ERR_VALUE_OUT_OF_RANGE);
        EXPECT_EQ(trigger->checkValue(Op::ClearTriggerInMinMaxFrequency, clear),
                  std::optional<std::int32_t>(0));
        setInt(Op::ClearTriggerInMinMaxFrequency, port, 1);
        setInt(Op::ClearTriggerInMinMaxFrequency, port, 1);
        registers.set(*s.inputClearMinMax, port, 7);  // anything but 0 counts as set
        setInt(Op::ClearTriggerInMinMaxFrequency, port, 1);
        const std::size_t slot = *s.inputClearMinMax;
        EXPECT_EQ(registers.writes, (std::vector<Write>{{slot, port, 1}, {slot, port, 0}, {slot, port, 0}}));
        EXPECT_EQ(get<std::int32_t>(Op::ClearTriggerInMinMaxFrequency, port), 1);

        registers.writes.clear();
        registers.failRead(1, -31);
        EXPECT_EQ(codeOfInt(Op::ClearTriggerInMinMaxFrequency, port, 1), -31);
        EXPECT_TRUE(registers.writes.empty());
    }
}

// Catches a configuration the trigger cannot serve that is only found on the first write: a source code
// beyond the select register's width, a parking level no source has, more generators than a port keeps,
// or the minimum and maximum frequency with one of their registers missing.
TEST_P(TriggerHandlers, ConfigurationFaultsAreFoundAtSetUp) {
    const auto make = [&](const TriggerConfig& c, Table<RegisterRow> list) {
        const ComponentContext ctx{list, registers, cache, GetParam().portCount, GetParam().dispatch, {}};
        AreaTrigger made(ctx, c);
    };
    EXPECT_NO_THROW(make(config(), GetParam().registers));
    TriggerConfig narrow = config();
    narrow.sourceCodeBits = 1;  // every set-up has a code above 1
    EXPECT_THROW(make(narrow, GetParam().registers), std::logic_error);
    TriggerConfig unparked = config();
    unparked.constantLevelCode = 6;
    EXPECT_THROW(make(unparked, GetParam().registers), std::logic_error);
    TriggerConfig tooMany = config();
    tooMany.generatorCount = kMaxPulseFormGenerators + 1;
    EXPECT_THROW(make(tooMany, GetParam().registers), std::logic_error);

    std::vector<RegisterRow> withoutReadMin;
    for (const RegisterRow& row : GetParam().registers) {
        if (row.role != RegisterRole::InputStatsReadMin) withoutReadMin.push_back(row);
    }
    if (withoutReadMin.size() == GetParam().registers.size()) return;  // no minimum and maximum here
    EXPECT_THROW(make(config(), {withoutReadMin.data(), withoutReadMin.size()}), std::logic_error);
}

// Catches a null value, an unknown instance or port, or an operation of another component reaching a handler.
TEST_P(TriggerHandlers, InvalidRequests) {
    EXPECT_EQ(codeOfInt(Op::CameraGpoSource, 0, 4, kCameraGpoCount), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(codeOfInt(Op::PulseFormGenDownscale, 0, 1, config().generatorCount), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(codeOfInt(Op::TriggerOutSource, 0, 4, config().triggerOutputCount), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(codeOfInt(Op::TriggerInSource, GetParam().portCount, 0), FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(codeOfInt(Op::RoiWidth, 0, 16), FG_ERR_INVALID_PARAMETER);
    EXPECT_THROW(trigger->get(Op::TriggerState, {0, 0, nullptr, false}), int);
    EXPECT_THROW(trigger->get(Op::SoftwareTriggerBusy, {0, 0, nullptr, false}), int);
}

INSTANTIATE_TEST_SUITE_P(SetUps, TriggerHandlers, testing::ValuesIn(triggerSetups()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarv::kit::test

namespace tarv::kit::test {
namespace {

// Catches a value-only check (what the configuration load consults before it stores a file value) that
// accepts a value its handler refuses for the value alone, or refuses one the handler takes: each row is
// checked, then set through its handler on a port at rest, which must refuse exactly the refused rows,
// with the same code and without a register write.
TEST_P(TriggerHandlers, ValueChecksAgreeWithTheHandlers) {
    struct Row {
        const char* name;
        Op op;
        int instance;
        bool isDouble;
        double value;
        bool slavePort;
        std::int32_t want;
    };
    const std::int32_t bad = FG_ERR_VALUE_OUT_OF_RANGE;
    const Row rows[] = {
        {"synchronized mode without a slave mode", Op::AreaTriggerMode, 0, false, 3, false, bad},
        {"synchronized mode with one", Op::AreaTriggerMode, 0, false, 3, true, FG_OK},
        {"unknown state", Op::TriggerState, 0, false, 7, false, bad},
        {"rate 0", Op::TriggerRate, 0, true, 0.0, false, bad},
        {"rate NaN", Op::TriggerRate, 0, true, kNaN, false, bad},
        {"rate 100", Op::TriggerRate, 0, true, 100.0, false, FG_OK},
        {"debounce too long", Op::TriggerInDebounce, 0, true, 2.0, false, bad},
        {"unknown polarity", Op::TriggerInPolarity, 0, false, 9, false, bad},
        {"unknown input source", Op::TriggerInSource, 0, false, 99, false, bad},
        {"queue mode 2", Op::TriggerQueueMode, 0, false, 2, false, bad},
        {"no pulses multiplied", Op::TriggerMultiplyPulses, 0, false, 0, false, bad},
        {"65535 pulses", Op::TriggerMultiplyPulses, 0, false, 65535, false, FG_OK},
        {"negative delay", Op::PulseFormGenDelay, 1, true, -1.0, false, bad},
        {"width below 1 us", Op::PulseFormGenWidth, 1, true, 0.5, false, bad},
        {"downscale 8", Op::PulseFormGenDownscale, 0, false, 8, false, bad},
        {"unknown output source", Op::CameraGpoSource, 3, false, 99, false, bad},
        {"unknown statistics source", Op::TriggerOutStatsSource, 0, false, 99, false, bad},
        {"clear command 0", Op::ClearTriggerInPulseCount, 0, false, 0, false, bad},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int port = row.slavePort ? slavePort() : 0;
        const ParameterValue value = row.isDouble
                                         ? ParameterValue::ofDouble(row.value)
                                         : ParameterValue::ofInt32(static_cast<std::int32_t>(row.value));
        const SetCall call{port, row.instance, value, false, false};
        EXPECT_EQ(trigger->checkValue(row.op, call), std::optional<std::int32_t>(row.want));
        if (row.want == FG_OK) continue;
        registers.writes.clear();
        EXPECT_EQ(trigger->set(row.op, call), row.want);
        EXPECT_TRUE(registers.writes.empty());
    }
}

}  // namespace
}  // namespace tarv::kit::test
