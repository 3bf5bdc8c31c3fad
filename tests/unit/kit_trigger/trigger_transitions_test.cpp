#include <gtest/gtest.h>

#include <functional>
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

    // The writes of the blocks, as the documented building blocks define them.
    std::vector<Write> expected(int port, const Cell& c) {
        std::vector<Write> w;
        const TriggerPortSlots& s = slots(port);
        const TriggerKeys& k = context().keys;
        const auto add = [&](std::size_t slot, std::uint32_t v) { w.push_back({slot, port, v}); };
        const auto out = [&](std::size_t source, std::size_t invert, CacheKey key) {
            const OutputSourceRow* row = findOutputSource(config(), cachedInt(port, key));
            add(source, row->selectCode);
            add(invert, row->invert);
        };
        const auto start = [&](std::uint32_t queue) {
            add(s.clearQueuePulse, 1);
            add(s.enableQueue, queue);
            add(s.minimumPeriod, trigger::minimumPeriodWord(cachedReal(port, k.rate)));
            add(s.pulseFormEnable, 1);
            add(s.clearQueuePulse, 0);
        };
        std::function<void(const std::string&)> block = [&](const std::string& b) {
            if (b == "off") {
                for (int g = 0; g < kCameraGpoCount; ++g) add(s.gpoSource[g], config().constantLevelCode);
                add(s.cameraTriggerSource, config().constantLevelCode);
                for (int o = 0; o < config().triggerOutputCount; ++o) {
                    add(s.triggerOutSource[o], config().constantLevelCode);
                }
            } else if (b == "on") {
                out(s.cameraTriggerSource, s.cameraTriggerInvert, k.cameraOutSelect);
                for (int g = 0; g < kCameraGpoCount; ++g) out(s.gpoSource[g], s.gpoInvert[g], k.cameraGpo[g]);
                if (c.toState != ASY) {
                    for (int o = 0; o < config().triggerOutputCount; ++o) {
                        out(s.triggerOutSource[o], s.triggerOutInvert[o], k.triggerOut[o]);
                    }
                }
            } else if (b == "stop") {
                add(s.clearQueuePulse, 1);
            } else if (b == "start") {
                start(0);
            } else if (b == "clears") {
                add(s.missingFrameReset, 2);
                for (int g = 0; g < config().generatorCount; ++g) add(s.genClearDownscale[g], 2);
            } else if (b == "restartQ") {
                add(s.inputDownscaleClear, 2);
                start(1);
                add(s.sequencerClearDownscale, 2);
                block("clears");
                block("on");
            } else if (b == "extOn" || b == "extOff") {
                add(s.selectExternal, b == "extOn" ? 1 : 0);
            } else if (b == "slaveOn" || b == "slaveOff") {
                add(*s.slaveMode, b == "slaveOn" ? 1 : 0);
            } else if (b == "pfOn" || b == "pfOff") {
                add(s.pulseFormEnable, b == "pfOn" ? 1 : 0);
            } else {
                ADD_FAILURE() << "unknown block " << b;
            }
        };
        std::istringstream words(c.blocks);
        for (std::string b; words >> b;) block(b);
        return w;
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

INSTANTIATE_TEST_SUITE_P(Applets, TriggerTransitions, testing::ValuesIn(triggerSetups()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarv::kit::test
