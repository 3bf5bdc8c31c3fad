// kit::join: an applet's table made at compile time from kit row groups and rows of its own.
#include "tarv/kit/row_groups.h"

#include <gtest/gtest.h>

#include "tarv/kit/applet_definition.h"
#include "tarv/kit/tables.h"

namespace {

using tarv::kit::DispatchRow;
using tarv::kit::Table;

constexpr int kFirst[] = {1, 2};
constexpr int kSecond[] = {3};
constexpr int kThird[] = {4, 5, 6};

// Catches parts dropped, repeated or concatenated out of argument order, and a result that is not a
// constant expression (the static_asserts would not compile).
TEST(RowGroups, JoinKeepsEveryPartInArgumentOrderAtCompileTime) {
    constexpr auto joined = tarv::kit::join(kFirst, kSecond, kThird);
    static_assert(joined.size() == 6);
    static_assert(joined[0] == 1 && joined[2] == 3 && joined[5] == 6);
    constexpr auto reversed = tarv::kit::join(kThird, kFirst);
    static_assert(reversed[0] == 4 && reversed[3] == 1 && reversed.size() == 5);
    EXPECT_EQ((std::array<int, 6>{1, 2, 3, 4, 5, 6}), joined);
}

// Catches a group joined from smaller groups losing its rows when it is itself a part.
TEST(RowGroups, JoinedGroupsJoinAgain) {
    constexpr auto inner = tarv::kit::join(kSecond, kThird);
    constexpr auto outer = tarv::kit::join(kFirst, inner, kSecond);
    static_assert(outer.size() == 7 && outer[2] == 3 && outer[5] == 6 && outer[6] == 3);
    EXPECT_EQ((std::array<int, 7>{1, 2, 3, 4, 5, 6, 3}), outer);
}

constexpr DispatchRow kGroup[] = {{100, tarv::kit::ValueForm::Int32, tarv::kit::DispatchRoute::Handler,
                                   tarv::kit::DispatchRoute::Handler, tarv::kit::Operation::RoiWidth, 0}};
constexpr DispatchRow kOwn[] = {{200, tarv::kit::ValueForm::None, tarv::kit::DispatchRoute::ReadOnly,
                                 tarv::kit::DispatchRoute::Sdk, tarv::kit::Operation::None, 0}};
constexpr auto kJoinedRows = tarv::kit::join(kGroup, kOwn);

// Catches a Table over a joined array that views a copy (dangling) or miscounts the rows.
TEST(RowGroups, TableViewsTheJoinedRowsInPlace) {
    const Table<DispatchRow> table = kJoinedRows;
    ASSERT_EQ(2u, table.size());
    EXPECT_EQ(kJoinedRows.data(), table.begin());
    EXPECT_EQ(100, table[0].id);
    EXPECT_EQ(200, table[1].id);
}

constexpr tarv::kit::DefaultRow kDefaults[] = {tarv::kit::intDefault(7, 1)};
constexpr tarv::kit::CacheRow kCache[] = {{7, tarv::kit::CacheForm::Int32, 1, 0.0}};

// Catches a table put in another field than its rows name, lost, or placed by its position in the call.
TEST(RowGroups, TablesOfPutsEachTableInTheFieldOfItsRows) {
    const tarv::kit::AppletTables given[] = {tarv::kit::tablesOf(kDefaults, kJoinedRows, kCache),
                                             tarv::kit::tablesOf(kCache, kDefaults, kJoinedRows)};
    for (const tarv::kit::AppletTables& tables : given) {
        EXPECT_EQ(kDefaults, tables.defaults.begin());
        EXPECT_EQ(kJoinedRows.data(), tables.dispatch.begin());
        EXPECT_EQ(2u, tables.dispatch.size());
        EXPECT_EQ(kCache, tables.cache.begin());
        // Tables not given stay empty; the closing calls, rows of the defaults' kind, are never filled.
        EXPECT_EQ(0u, tables.registers.size());
        EXPECT_EQ(0u, tables.configurationClosing.size());
    }
}

}  // namespace
