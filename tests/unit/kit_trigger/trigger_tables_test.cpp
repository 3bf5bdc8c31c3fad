#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "brelmont/definition.h"
#include "brelmont/tables/tables.h"
#include "fake_register_io.h"
#include "tarv/kit/components/area_trigger.h"
#include "tarv/kit/fg_ids.h"
#include "trigger_fixture.h"

namespace tarv::kit::test {
namespace {

bool served(Operation operation) {
    const Table<AreaTrigger::Row> rows = AreaTrigger::operationRows();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const AreaTrigger::Row& row) { return row.operation == operation; });
}

class TriggerTables : public testing::TestWithParam<TriggerSetup> {};

// Catches a dispatch row routed to the trigger with an instance beyond the applet's generators or
// outputs, or a trigger operation of the rows the component does not serve.
TEST_P(TriggerTables, DispatchRowsAndInstancesFitTheConfiguration) {
    const TriggerConfig& config = *GetParam().config;
    int rows = 0;
    for (const DispatchRow& row : GetParam().dispatch) {
        if (!served(row.operation)) continue;
        ++rows;
        switch (row.operation) {
            case Operation::PulseFormGenDownscale:
            case Operation::PulseFormGenDownscalePhase:
            case Operation::PulseFormGenDelay:
            case Operation::PulseFormGenWidth:
                EXPECT_LT(row.instance, config.generatorCount) << row.id;
                break;
            case Operation::TriggerOutSource:
                EXPECT_LT(row.instance, config.triggerOutputCount) << row.id;
                break;
            case Operation::CameraGpoSource:
                EXPECT_LT(row.instance, kCameraGpoCount) << row.id;
                break;
            default:
                EXPECT_EQ(row.instance, 0) << row.id;
        }
    }
    // Every trigger id of the registry, GPOs and generators counted one by one: Brelmont's 47, and
    // Cindara's two more generators, two more outputs and the minimum and maximum input frequency.
    EXPECT_EQ(rows, config.generatorCount == 2 ? 47 : 47 + 8 + 2 + 3);
}

// Catches an access-update node the tree does not have on every port (the update would silently skip it).
TEST_P(TriggerTables, AccessNodesAreTreeNodesOfEveryPort) {
    const unsigned everyPort = (1u << GetParam().portCount) - 1;
    for (const std::int32_t id : GetParam().config->accessNodes) {
        unsigned ports = 0;  // a parameter may have one row per group of ports
        for (const TreeRow& row : GetParam().tree) ports |= row.id == id ? row.ports : 0u;
        EXPECT_EQ(ports & everyPort, everyPort) << id;
    }
}

// Catches an access node left out, listed twice, kept for a generator or output the port does not have, or
// out of the documented order (the access update walks the list in order): the four-generator preset's
// list and the two-generator one, by count, repeats and spot rows.
TEST(TriggerAccessNodes, DocumentedOrderForTheGeneratorsAndOutputs) {
    const Table<std::int32_t> four = fourGeneratorTrigger().accessNodes;
    const Table<std::int32_t> two = triggerAccessNodes(2, 2);
    ASSERT_EQ(four.size(), 42u);
    ASSERT_EQ(two.size(), 32u);
    for (const Table<std::int32_t>& ids : {four, two}) {
        std::vector<std::int32_t> sorted(ids.begin(), ids.end());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        const std::int32_t head[] = {
            fg::FG_AREATRIGGERMODE,         fg::FG_TRIGGERSTATE,
            fg::FG_TRIGGER_FRAMESPERSECOND, fg::FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
            fg::FG_TRIGGERIN_DEBOUNCE,      fg::FG_TRIGGERIN_SRC,
            fg::FG_TRIGGERIN_POLARITY,      fg::FG_SENDSOFTWARETRIGGER,
            fg::FG_TRIGGERIN_DOWNSCALE,     fg::FG_TRIGGERIN_DOWNSCALE_PHASE,
            fg::FG_TRIGGER_MULTIPLY_PULSES, fg::FG_TRIGGERQUEUE_MODE};
        for (std::size_t k = 0; k < std::size(head); ++k) EXPECT_EQ(ids[k], head[k]) << k;
        EXPECT_EQ(ids[ids.size() - 1], fg::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR);
    }
    // The pulse-form nodes run generator by generator (downscale, phase, delay, width), then the camera
    // trigger, the eight GPOs and the trigger outputs.
    for (std::size_t k = 12; k < 28; ++k) EXPECT_EQ(four[k], 300216 + static_cast<std::int32_t>(k - 12)) << k;
    for (std::size_t k = 12; k < 20; ++k) EXPECT_EQ(two[k], 300216 + static_cast<std::int32_t>(k - 12)) << k;
    EXPECT_EQ(four[28], fg::FG_TRIGGERCAMERA_OUT_SELECT);
    EXPECT_EQ(two[20], fg::FG_TRIGGERCAMERA_OUT_SELECT);
    EXPECT_EQ(four[37], fg::FG_TRIGGEROUT_SELECT0);
    EXPECT_EQ(four[40], fg::FG_TRIGGEROUT_SELECT3);
    EXPECT_EQ(two[29], fg::FG_TRIGGEROUT_SELECT0);
    EXPECT_EQ(two[30], fg::FG_TRIGGEROUT_SELECT1);
    EXPECT_THROW(triggerAccessNodes(5, 4), std::logic_error);
    EXPECT_THROW(triggerAccessNodes(4, 9), std::logic_error);
}

// Catches outputs 4 to 7 (a separate id block) left out of the eight-output list, kept in the
// four-output lists, or listed anywhere but between output 3 and the missing-frame clear.
TEST(TriggerAccessNodes, EightOutputsFollowTheFirstFour) {
    const Table<std::int32_t> eight = eightOutputTrigger().accessNodes;
    const Table<std::int32_t> four = fourGeneratorTrigger().accessNodes;
    ASSERT_EQ(eight.size(), 46u);
    EXPECT_EQ(std::vector<std::int32_t>(eight.begin(), eight.begin() + 41),
              std::vector<std::int32_t>(four.begin(), four.begin() + 41));
    const std::int32_t tail[] = {fg::FG_TRIGGEROUT_SELECT4, fg::FG_TRIGGEROUT_SELECT5,
                                 fg::FG_TRIGGEROUT_SELECT6, fg::FG_TRIGGEROUT_SELECT7,
                                 fg::FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR};
    EXPECT_EQ(std::vector<std::int32_t>(eight.begin() + 41, eight.end()),
              std::vector<std::int32_t>(std::begin(tail), std::end(tail)));
    EXPECT_EQ(triggerAccessNodes(4, 6).size(), 44u);
}

// Catches a table without the synchronized mode that still holds one of its rows or lost another row.
TEST(TriggerTransitionTables, WithoutSyncDropsExactlyTheSyncRows) {
    const Table<TransitionRow> all = defaultTriggerTransitions();
    const Table<TransitionRow> withoutSync = triggerTransitionsWithoutSync();
    std::size_t kept = 0;
    for (const TransitionRow& row : all) {
        const bool sync =
            row.fromMode == trigger_mode::kSynchronized || row.toMode == trigger_mode::kSynchronized;
        if (sync) continue;
        ASSERT_LT(kept, withoutSync.size());
        EXPECT_EQ(withoutSync[kept].fromMode, row.fromMode);
        EXPECT_EQ(withoutSync[kept].toMode, row.toMode);
        EXPECT_EQ(withoutSync[kept].fromState, row.fromState);
        EXPECT_EQ(withoutSync[kept].toState, row.toState);
        ++kept;
    }
    EXPECT_EQ(kept, withoutSync.size());
    EXPECT_EQ(kept, 36u);  // six mode changes and six state changes in each of three modes
    EXPECT_EQ(eightOutputTrigger().transitions.rows, withoutSync.rows);
}

INSTANTIATE_TEST_SUITE_P(Applets, TriggerTables, testing::ValuesIn(triggerSetups()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarv::kit::test

namespace tarv::kit::test {
namespace {

class NoRegisters final : public tarv::test::FakeRegisterIo {
  public:
    void writeRegister(std::size_t, const void*, int, std::int32_t) override {}
    void readRegister(std::size_t, void*, int, std::int32_t) override {}
};

// Catches a trigger wired to tables that lack a register, a dispatch row or a cached parameter it needs:
// found when the applet object is made, not on the first parameter write.
TEST(BrelmontTriggerTables, MissingRegisterDispatchRowOrCacheRowFailsAtSetUp) {
    NoRegisters registers;
    ParameterCache brelmontCache(brelmont::cacheStartValues, brelmont::kPortCount);
    const auto context = [&](Table<RegisterRow> list, ParameterCache& cache, Table<DispatchRow> rows) {
        return ComponentContext{list, registers, cache, brelmont::kPortCount, rows, {}};
    };
    const Table<RegisterRow> shortList(brelmont::registerList, 200);
    EXPECT_THROW(AreaTrigger(context(shortList, brelmontCache, brelmont::dispatchRows),
                             *brelmont::constants().trigger),
                 std::logic_error);
    const CacheRow noTrigger[] = {{1, CacheForm::Int32, 1, 0}};
    ParameterCache otherCache(noTrigger, brelmont::kPortCount);
    EXPECT_THROW(AreaTrigger(context(brelmont::registerList, otherCache, brelmont::dispatchRows),
                             *brelmont::constants().trigger),
                 std::logic_error);
    const Table<DispatchRow> fewRows(brelmont::dispatchRows, 10);
    EXPECT_THROW(
        AreaTrigger(context(brelmont::registerList, brelmontCache, fewRows), *brelmont::constants().trigger),
        std::logic_error);
    EXPECT_NO_THROW(AreaTrigger(context(brelmont::registerList, brelmontCache, brelmont::dispatchRows),
                                *brelmont::constants().trigger));
}

}  // namespace
}  // namespace tarv::kit::test
