// Cindara's area trigger tables: its trigger configuration and its trigger rows against those the kit's
// trigger suite runs on (the two-camera rows with the kit's four-generator trigger), its dispatch rows
// against its configuration, and the access-update nodes in its tree.
#include <gtest/gtest.h>

#include "cindara/definition.h"
#include "cindara/tables/tables.h"
#include "tarv/test_support/component_configs.h"
#include "tarv/test_support/trigger_table_checks.h"
#include "trigger_tables.h"

namespace {

using namespace tarv;

// Catches a trigger configuration or trigger rows (registers by role, port and instance, start values,
// dispatch routes) other than the kit suite's set-up, so that the suite's cases hold for Cindara.
TEST(CindaraTriggerTables, ConfigurationAndRowsAreTheKitSuites) {
    const auto* config =
        test_support::componentConfig<kit::AreaTrigger, kit::TriggerConfig>(cindara::definition());
    ASSERT_NE(config, nullptr);
    test_support::expectSameTrigger(*config, kit::fourGeneratorTrigger());
    const kit::test::TriggerRows& suite = kit::test::twoCameraTables();
    test_support::expectTriggerRowsOf(cindara::registerList, cindara::cacheStartValues, cindara::dispatchRows,
                                      suite.registers, suite.cache, suite.dispatch);
}

// Catches a dispatch row routed to the trigger with an instance beyond Cindara's generators or outputs, a
// trigger row lost or added (60 rows), and an access-update node its tree lacks on a port.
TEST(CindaraTriggerTables, DispatchRowsAndTreeFitTheConfiguration) {
    const auto* config =
        test_support::componentConfig<kit::AreaTrigger, kit::TriggerConfig>(cindara::definition());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(test_support::expectTriggerRowsFit(cindara::dispatchRows, *config), 60);
    test_support::expectAccessNodesInTree(cindara::treeRows, *config, cindara::kPortCount);
}

}  // namespace
