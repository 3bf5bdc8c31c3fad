#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include <stdexcept>

#include "brelmont/config.h"
#include "brelmont/tables/cache.h"
#include "brelmont/tables/dispatch.h"
#include "brelmont/tables/registers.h"
#include "brelmont/tables/tree.h"
#include "fake_register_io.h"
#include "tarv/kit/components/area_trigger.h"

namespace tarv::kit::test {
namespace {

bool served(Operation operation) {
    const Table<AreaTrigger::Row> rows = AreaTrigger::operationRows();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const AreaTrigger::Row& row) { return row.operation == operation; });
}

// Catches a dispatch row routed to the trigger with an instance beyond Brelmont's generators or outputs,
// or a trigger operation of the rows the component does not serve.
TEST(BrelmontTriggerTables, DispatchRowsAndInstancesFitTheConfiguration) {
    const TriggerConfig& config = brelmont::triggerConfig();
    int rows = 0;
    for (const DispatchRow& row : brelmont::dispatchRows) {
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
    EXPECT_EQ(rows, 47);  // every trigger id of the registry, GPOs and generators counted one by one
}

// Catches an access-update node the tree does not have on every port (the update would silently skip it).
TEST(BrelmontTriggerTables, AccessNodesAreTreeNodesOfEveryPort) {
    for (const std::int32_t id : brelmont::triggerConfig().accessNodes) {
        unsigned ports = 0;  // a parameter may have one row per group of ports
        for (const TreeRow& row : brelmont::treeRows) ports |= row.id == id ? row.ports : 0u;
        EXPECT_EQ(ports & 0x0Fu, 0x0Fu) << id;
    }
}

}  // namespace
}  // namespace tarv::kit::test

namespace tarv::kit::test {
namespace {

class NoRegisters final : public tarv::test::FakeRegisterIo {
  public:
    void write(std::size_t, const void*, int, std::int32_t) override {}
    void read(std::size_t, void*, int, std::int32_t) override {}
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
    EXPECT_THROW(
        AreaTrigger(context(shortList, brelmontCache, brelmont::dispatchRows), brelmont::triggerConfig()),
        std::logic_error);
    const CacheRow noTrigger[] = {{1, CacheForm::Int32, 1, 0}};
    ParameterCache otherCache(noTrigger, brelmont::kPortCount);
    EXPECT_THROW(AreaTrigger(context(brelmont::registerList, otherCache, brelmont::dispatchRows),
                             brelmont::triggerConfig()),
                 std::logic_error);
    const Table<DispatchRow> fewRows(brelmont::dispatchRows, 10);
    EXPECT_THROW(
        AreaTrigger(context(brelmont::registerList, brelmontCache, fewRows), brelmont::triggerConfig()),
        std::logic_error);
    EXPECT_NO_THROW(AreaTrigger(context(brelmont::registerList, brelmontCache, brelmont::dispatchRows),
                                brelmont::triggerConfig()));
}

}  // namespace
}  // namespace tarv::kit::test
