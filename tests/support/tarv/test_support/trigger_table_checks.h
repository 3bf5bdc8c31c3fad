// Checks of an area trigger's tables against its configuration: the dispatch rows the trigger serves (an
// instance within the configuration's generators, outputs or camera GPOs) and the access-update nodes (a
// tree node on every port). The kit's trigger suite runs them on its own tables, each applet's tests on its
// own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tarv/kit/components/area_trigger.h"

namespace tarv::test_support {

// The number of dispatch rows the trigger serves; fails a row whose instance the configuration lacks.
inline int expectTriggerRowsFit(kit::Table<kit::DispatchRow> dispatch, const kit::TriggerConfig& config) {
    using kit::Operation;
    const kit::Table<kit::AreaTrigger::Row> served = kit::AreaTrigger::operationRows();
    int rows = 0;
    for (const kit::DispatchRow& row : dispatch) {
        if (std::none_of(served.begin(), served.end(),
                         [&](const kit::AreaTrigger::Row& r) { return r.operation == row.operation; }))
            continue;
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
                EXPECT_LT(row.instance, kit::kCameraGpoCount) << row.id;
                break;
            default:
                EXPECT_EQ(row.instance, 0) << row.id;
        }
    }
    return rows;
}

// Fails an access-update node the tree does not have on every port (the update would silently skip it).
inline void expectAccessNodesInTree(kit::Table<kit::TreeRow> tree, const kit::TriggerConfig& config,
                                    int ports) {
    const unsigned everyPort = (1u << ports) - 1;
    for (const std::int32_t id : config.accessNodes) {
        unsigned found = 0;  // a parameter may have one row per group of ports
        for (const kit::TreeRow& row : tree) found |= row.id == id ? row.ports : 0u;
        EXPECT_EQ(found & everyPort, everyPort) << id;
    }
}

// Fails an enumeration table of other names, values or FG names than the expected one.
inline void expectSameEntries(kit::EnumerationTable actual, kit::EnumerationTable expected,
                              const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t k = 0; k < actual.size(); ++k) {
        EXPECT_STREQ(actual[k].displayName, expected[k].displayName) << what << " " << k;
        EXPECT_EQ(actual[k].value, expected[k].value) << what << " " << k;
        EXPECT_STREQ(actual[k].fgName, expected[k].fgName) << what << " " << k;
    }
}

// Fails a trigger configuration that differs from the expected one in any member: counts, width rounding,
// output sources, constant level, code width, enumerations, access nodes (in order) and transitions.
inline void expectSameTrigger(const kit::TriggerConfig& actual, const kit::TriggerConfig& expected) {
    EXPECT_EQ(actual.generatorCount, expected.generatorCount);
    EXPECT_EQ(actual.triggerOutputCount, expected.triggerOutputCount);
    for (int g = 0; g < kit::kMaxPulseFormGenerators; ++g)
        EXPECT_EQ(actual.widthRounds[g], expected.widthRounds[g]) << g;
    ASSERT_EQ(actual.outputSources.size(), expected.outputSources.size());
    for (std::size_t k = 0; k < actual.outputSources.size(); ++k) {
        EXPECT_EQ(actual.outputSources[k].value, expected.outputSources[k].value) << k;
        EXPECT_EQ(actual.outputSources[k].selectCode, expected.outputSources[k].selectCode) << k;
        EXPECT_EQ(actual.outputSources[k].invert, expected.outputSources[k].invert) << k;
    }
    EXPECT_EQ(actual.constantLevelCode, expected.constantLevelCode);
    EXPECT_EQ(actual.sourceCodeBits, expected.sourceCodeBits);
    const kit::TriggerEnumerations& a = actual.enumerations;
    const kit::TriggerEnumerations& e = expected.enumerations;
    expectSameEntries(a.modes, e.modes, "modes");
    expectSameEntries(a.modesWithSync, e.modesWithSync, "modes with sync");
    expectSameEntries(a.states, e.states, "states");
    expectSameEntries(a.onOff, e.onOff, "on/off");
    expectSameEntries(a.apply, e.apply, "apply");
    expectSameEntries(a.inputSources, e.inputSources, "input sources");
    expectSameEntries(a.inputPolarities, e.inputPolarities, "input polarities");
    expectSameEntries(a.statsSources, e.statsSources, "statistics sources");
    EXPECT_EQ(std::vector<std::int32_t>(actual.accessNodes.begin(), actual.accessNodes.end()),
              std::vector<std::int32_t>(expected.accessNodes.begin(), expected.accessNodes.end()));
    EXPECT_EQ(actual.transitions.begin(), expected.transitions.begin());
    EXPECT_EQ(actual.transitions.size(), expected.transitions.size());
}

// Fails an applet whose trigger rows differ from the rows the kit's trigger suite runs on: its registers
// of the suite's roles by role, port and instance (none more, none fewer), and its cache and dispatch rows
// of the suite's ids.
inline void expectTriggerRowsOf(kit::Table<kit::RegisterRow> registers, kit::Table<kit::CacheRow> cache,
                                kit::Table<kit::DispatchRow> dispatch,
                                kit::Table<kit::RegisterRow> suiteRegisters,
                                kit::Table<kit::CacheRow> suiteCache,
                                kit::Table<kit::DispatchRow> suiteDispatch) {
    using Key = std::tuple<int, int, int>;
    std::set<int> roles;
    std::set<Key> expected, actual;
    for (const kit::RegisterRow& row : suiteRegisters) {
        roles.insert(static_cast<int>(row.role));
        expected.insert({static_cast<int>(row.role), row.port, row.instance});
    }
    for (const kit::RegisterRow& row : registers) {
        if (roles.count(static_cast<int>(row.role)) != 0)
            actual.insert({static_cast<int>(row.role), row.port, row.instance});
    }
    EXPECT_EQ(actual, expected);
    for (const kit::CacheRow& want : suiteCache) {
        const auto found = std::find_if(cache.begin(), cache.end(),
                                        [&](const kit::CacheRow& row) { return row.id == want.id; });
        ASSERT_NE(found, cache.end()) << want.id;
        EXPECT_EQ(found->form, want.form) << want.id;
        EXPECT_EQ(found->elementCount, want.elementCount) << want.id;
        EXPECT_EQ(found->start, want.start) << want.id;
    }
    for (const kit::DispatchRow& want : suiteDispatch) {
        const auto found = std::find_if(dispatch.begin(), dispatch.end(),
                                        [&](const kit::DispatchRow& row) { return row.id == want.id; });
        ASSERT_NE(found, dispatch.end()) << want.id;
        EXPECT_EQ(found->form, want.form) << want.id;
        EXPECT_EQ(found->set, want.set) << want.id;
        EXPECT_EQ(found->get, want.get) << want.id;
        EXPECT_EQ(found->operation, want.operation) << want.id;
        EXPECT_EQ(found->instance, want.instance) << want.id;
    }
}

}  // namespace tarv::test_support
