#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tarv/abi/errors.h"
#include "tarv/kit/components/trigger_timing.h"
#include "transition_cells.h"
#include "trigger_fixture.h"

namespace tarv::kit::test {
namespace {

using namespace transition_cells;

class TriggerTransitions : public TriggerFixture {
  protected:
    static constexpr std::int32_t kSentinelAccess = 3;

    // Puts the port into a mode and state without writing, and marks every trigger node.
    void prepare(int port, std::int32_t mode, std::int32_t state) {
        context().int32(port, context().keys.areaTriggerMode) = mode;
        context().int32(port, context().keys.triggerState) = state;
        for (const std::int32_t id : config().accessNodes) node(port, id).access = kSentinelAccess;
        registers.writes.clear();
    }

    std::int32_t run(int port, const Cell& c) {
        if (c.fromMode != c.toMode) return trigger->setMode(port, c.toMode, true);
        return trigger->setState(port, c.toState, true);
    }

    // The writes of the blocks, as the documented building blocks define them, over the port's slots.
    class SlotWrites final : public TransitionBlocks {
      public:
        SlotWrites(TriggerTransitions& t, int port, const Cell& c)
            : t_(t), c_(t.config()), s_(t.slots(port)), k_(t.context().keys), port_(port), cell_(c) {}

        void outputsOff() override {
            for (int g = 0; g < kCameraGpoCount; ++g) add(s_.gpoSource[g], c_.constantLevelCode);
            add(s_.cameraTriggerSource, c_.constantLevelCode);
            for (int o = 0; o < c_.triggerOutputCount; ++o) add(s_.triggerOutSource[o], c_.constantLevelCode);
        }
        void outputsOn() override {
            out(s_.cameraTriggerSource, s_.cameraTriggerInvert, k_.cameraOutSelect);
            for (int g = 0; g < kCameraGpoCount; ++g) out(s_.gpoSource[g], s_.gpoInvert[g], k_.cameraGpo[g]);
            if (cell_.toState == ASY) return;  // the trigger outputs wait while stopped asynchronously
            for (int o = 0; o < c_.triggerOutputCount; ++o) {
                out(s_.triggerOutSource[o], s_.triggerOutInvert[o], k_.triggerOut[o]);
            }
        }
        void generatorStop() override { add(s_.clearQueuePulse, 1); }
        void generatorStart(bool queued) override {
            add(s_.clearQueuePulse, 1);
            add(s_.enableQueue, queued ? 1 : 0);
            add(s_.minimumPeriod, trigger::minimumPeriodWord(t_.cachedReal(port_, k_.rate)));
            add(s_.pulseFormEnable, 1);
            add(s_.clearQueuePulse, 0);
        }
        void chainClears() override {
            add(s_.missingFrameReset, 2);
            for (int g = 0; g < c_.generatorCount; ++g) add(s_.genClearDownscale[g], 2);
        }
        void inputDownscaleClear() override { add(s_.inputDownscaleClear, 2); }
        void sequencerDownscaleClear() override { add(s_.sequencerClearDownscale, 2); }
        void externalSelect(bool on) override { add(s_.selectExternal, on ? 1 : 0); }
        void slaveMode(bool on) override { add(*s_.slaveMode, on ? 1 : 0); }
        void pulseForms(bool on) override { add(s_.pulseFormEnable, on ? 1 : 0); }

        std::vector<Write> writes;

      private:
        void add(std::size_t slot, std::uint32_t v) { writes.push_back({slot, port_, v}); }
        void out(std::size_t source, std::size_t invert, CacheKey key) {
            const OutputSourceRow* row = findOutputSource(c_, t_.cachedInt(port_, key));
            add(source, row->selectCode);
            add(invert, row->invert);
        }

        TriggerTransitions& t_;
        const TriggerConfig& c_;
        const TriggerPortSlots& s_;
        const TriggerKeys& k_;
        int port_;
        const Cell& cell_;
    };

    std::vector<Write> expected(int port, const Cell& c) {
        SlotWrites w(*this, port, c);
        EXPECT_TRUE(expandBlocks(c, w)) << describe(c);
        return w.writes;
    }

    void expectAccess(int port, std::int32_t mode) {
        for (const std::int32_t id : config().accessNodes) {
            const std::int32_t want = id == idOf(Operation::SendSoftwareTrigger) && mode == EXT ? 1 : 7;
            EXPECT_EQ(node(port, id).access, want) << "node " << id;
        }
    }
};

// Catches a transition table that lost, duplicated or mixed up a cell: the engine's data holds exactly
// the documented cells, each a change of one of the two values.
TEST_P(TriggerTransitions, DataHoldsEveryCellOnce) {
    std::set<std::tuple<int, int, int, int>> seen;
    for (const TransitionRow& row : config().transitions) {
        EXPECT_TRUE(seen.insert({row.fromMode, row.fromState, row.toMode, row.toState}).second);
        EXPECT_NE(row.fromMode != row.toMode, row.fromState != row.toState);
    }
    EXPECT_EQ(seen.size(), std::size(kCells));
}

// Catches a wrong, missing or reordered write in any cell, on a port without and one with a slave mode,
// and an access update that does not follow the new mode.
TEST_P(TriggerTransitions, EveryCellWritesItsBlocksAndUpdatesAccess) {
    for (const Cell& c : kCells) {
        for (const int port : portsFor(c, 0, slavePort())) {
            SCOPED_TRACE(describe(c) + " port " + std::to_string(port));
            prepare(port, c.fromMode, c.fromState);
            const std::vector<Write> want = expected(port, c);
            EXPECT_EQ(run(port, c), FG_OK);
            EXPECT_EQ(registers.writes, want);
            EXPECT_EQ(cachedInt(port, context().keys.areaTriggerMode), c.toMode);
            EXPECT_EQ(cachedInt(port, context().keys.triggerState), c.toState);
            expectAccess(port, c.toMode);
        }
    }
}

// Catches a transition that goes on after a failed write, keeps the new mode or state, or updates the
// access codes: a failure at each write in turn stops there and restores the old value.
TEST_P(TriggerTransitions, FailureAtEachWriteStopsAndRestores) {
    for (const Cell& c : kCells) {
        for (const int port : portsFor(c, 0, slavePort())) {
            prepare(port, c.fromMode, c.fromState);
            const std::vector<Write> want = expected(port, c);
            for (std::size_t failing = 0; failing < want.size(); ++failing) {
                SCOPED_TRACE(describe(c) + " port " + std::to_string(port) + " failing write " +
                             std::to_string(failing));
                prepare(port, c.fromMode, c.fromState);
                registers.failWrite(static_cast<int>(failing) + 1, -77);
                try {
                    run(port, c);
                    ADD_FAILURE() << "no failure reported";
                } catch (int code) {
                    EXPECT_EQ(code, -77);
                }
                EXPECT_EQ(registers.writes, std::vector<Write>(want.begin(), want.begin() + failing));
                EXPECT_EQ(cachedInt(port, context().keys.areaTriggerMode), c.fromMode);
                EXPECT_EQ(cachedInt(port, context().keys.triggerState), c.fromState);
                for (const std::int32_t id : config().accessNodes)
                    EXPECT_EQ(node(port, id).access, kSentinelAccess);
            }
        }
    }
}

// Catches a failure reported with the throw flag clear, or a value kept after it.
TEST_P(TriggerTransitions, FailureWithoutThrowReportsNotApplied) {
    prepare(0, GEN, SST);
    registers.failWrite(1, -77);
    EXPECT_EQ(trigger->setState(0, ACT, false), -77);
    EXPECT_EQ(cachedInt(0, context().keys.triggerState), SST);
}

// Catches a set of the cached value that writes, or that skips the access update.
TEST_P(TriggerTransitions, SameValueWritesNothingButUpdatesAccess) {
    for (const std::int32_t mode : {GEN, EXT, SW}) {
        prepare(0, mode, ACT);
        EXPECT_EQ(trigger->setMode(0, mode, true), FG_OK);
        EXPECT_EQ(trigger->setState(0, ACT, true), FG_OK);
        EXPECT_TRUE(registers.writes.empty());
        expectAccess(0, mode);
    }
}

// Catches a port without a slave mode accepting the synchronized mode, and refusals that change anything.
TEST_P(TriggerTransitions, UnlistedModesAndStatesAreRefused) {
    prepare(0, GEN, SST);
    EXPECT_EQ(codeOfInt(Operation::AreaTriggerMode, 0, SYN), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(codeOfInt(Operation::AreaTriggerMode, 0, 0), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(codeOfInt(Operation::TriggerState, 0, 3), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(trigger->setMode(0, 5, false), FG_ERR_VALUE_OUT_OF_RANGE);
    EXPECT_EQ(cachedInt(0, context().keys.areaTriggerMode), GEN);
    EXPECT_TRUE(registers.writes.empty());
    EXPECT_EQ(node(0, idOf(Operation::AreaTriggerMode)).access, kSentinelAccess);
    EXPECT_EQ(codeOfInt(Operation::AreaTriggerMode, slavePort(), SYN), 0);
}

// Catches a generator start that fails at the minimum rate because the re-applied rate left the range.
TEST_P(TriggerTransitions, GeneratorStartsAtTheMinimumRate) {
    setReal(Operation::TriggerRate, 0, trigger::kMinimumRate);
    prepare(0, GEN, SST);
    EXPECT_EQ(trigger->setState(0, ACT, true), FG_OK);
    EXPECT_EQ(registers.cell(slots(0).minimumPeriod, 0), 4294967287u);
    EXPECT_TRUE(trigger::rateAccepted(cachedReal(0, context().keys.rate)));
}

// Catches a start that goes on when the rate no longer fits the pulse forms: -2079, the state stays and
// the queue stays held cleared.
TEST_P(TriggerTransitions, StartRefusedByTheRateCheckKeepsTheQueueCleared) {
    prepare(0, GEN, SST);
    registers.set(slots(0).genWidth[0], 0, 16000000);  // 128000 µs: longer than the 8 Hz period
    EXPECT_EQ(codeOfInt(Operation::TriggerState, 0, ACT), FG_ERR_DEPENDENT_CHECK_FAILED);
    EXPECT_EQ(cachedInt(0, context().keys.triggerState), SST);
    EXPECT_EQ(registers.cell(slots(0).clearQueuePulse, 0), 1u);
    EXPECT_EQ(registers.writes.back(), (Write{slots(0).enableQueue, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(SetUps, TriggerTransitions, testing::ValuesIn(triggerSetups()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarv::kit::test
