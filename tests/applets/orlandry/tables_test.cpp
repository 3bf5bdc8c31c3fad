// Orlandry's definition: the gray line-scan set's tables, shared with Farrowin, and its own settings rules
// (its counts, grid, table and register list are rows of its conformance instance).
#include <gtest/gtest.h>

#include <cstdint>

#include "farrowin/definition.h"
#include "orlandry/definition.h"

namespace {

// Catches settings keys matched without case and flag bit 0 honoured (the counts, grid, table and start
// values are the conformance suite's rows).
TEST(OrlandryTables, SettingsKeepCaseAndFlagBit0IsRefused) {
    const tarv::kit::AppletDefinition& d = tarv::orlandry::definition();
    EXPECT_TRUE(d.settingsKeepCase);
    EXPECT_EQ(d.flagBit0, tarv::framework::FlagBit0Policy::Refuse);
}

// Catches rows of the shared tables that differ from Farrowin's (the registry, dispatch, defaults and keys
// are the gray set's, row for row).
TEST(OrlandryTables, SharedRowsAreFarrowins) {
    const tarv::kit::AppletDefinition& orlandry = tarv::orlandry::definition();
    const tarv::kit::AppletDefinition& farrowin = tarv::farrowin::definition();
    EXPECT_EQ(orlandry.parameters.begin(), farrowin.parameters.begin());
    EXPECT_EQ(orlandry.dispatch.begin(), farrowin.dispatch.begin());
    EXPECT_EQ(orlandry.defaults.begin(), farrowin.defaults.begin());
    EXPECT_EQ(orlandry.configKeys.begin(), farrowin.configKeys.begin());
}

}  // namespace
