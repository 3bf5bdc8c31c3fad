// Brelmont's area trigger tables: its trigger configuration and its trigger rows against those the kit's
// trigger suite runs on (four ports with two generators and two outputs), its dispatch rows against its
// configuration, and the access-update nodes in its tree.
#include <gtest/gtest.h>

#include "brelmont/definition.h"
#include "brelmont/tables/tables.h"
#include "tarv/test_support/component_configs.h"
#include "tarv/test_support/trigger_table_checks.h"
#include "trigger_tables.h"

namespace {

using namespace tarv;

// Catches a trigger configuration or trigger rows (registers by role, port and instance, start values,
// dispatch routes) other than the kit suite's set-up, so that the suite's cases hold for Brelmont.
TEST(BrelmontTriggerTables, ConfigurationAndRowsAreTheKitSuites) {
    const auto* config =
        test_support::componentConfig<kit::AreaTrigger, kit::TriggerConfig>(brelmont::definition());
    ASSERT_NE(config, nullptr);
    test_support::expectSameTrigger(*config, kit::test::fourPortTwoGeneratorTrigger());
    const kit::test::TriggerRows& suite = kit::test::fourPortTwoGeneratorTables();
    test_support::expectTriggerRowsOf(brelmont::registerList, brelmont::cacheStartValues,
                                      brelmont::dispatchRows, suite.registers, suite.cache, suite.dispatch);
}

// Catches a dispatch row routed to the trigger with an instance beyond Brelmont's generators or outputs, a
// trigger row lost or added (47 rows), and an access-update node its tree lacks on a port.
TEST(BrelmontTriggerTables, DispatchRowsAndTreeFitTheConfiguration) {
    const auto* config =
        test_support::componentConfig<kit::AreaTrigger, kit::TriggerConfig>(brelmont::definition());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(test_support::expectTriggerRowsFit(brelmont::dispatchRows, *config), 47);
    test_support::expectAccessNodesInTree(brelmont::treeRows, *config, brelmont::kPortCount);
}

}  // namespace
