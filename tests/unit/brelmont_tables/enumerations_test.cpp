/*
 * Checks the enumeration tables: the values of several tables in row order, chosen display and fg
 * names, and the row and name totals over the enumerationTables list.
 */
#include "brelmont/tables/tables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace tarv::brelmont;
using tarv::kit::EnumerationTable;

// Copies each entry's value in iteration order, so the comparisons below also check the order.
std::vector<int32_t> values(const EnumerationTable& table) {
    std::vector<int32_t> out;
    for (const auto& entry : table) out.push_back(entry.value);
    return out;
}

// Catches values in the wrong row order or with gaps filled in; the tree lists entries in row order.
TEST(BrelmontEnumerations, SpotTablesInRowOrder) {
    EXPECT_EQ(values(tarv::kit::cameraSimulatorTriggerModeEntries), (std::vector<int32_t>{0, 8, 9}));
    // {3, 0} is not sorted, so a table reordered by value fails here.
    EXPECT_EQ(values(tarv::kit::lutTypeEntries), (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(values(tarv::kit::triggerInPolarityEntries), (std::vector<int32_t>{1, 0}));
    // Values 2, 3, 8 and 9 are absent, so a table with those gaps filled in would be longer and
    // fail.
    EXPECT_EQ(values(triggerOutputSourceEntries), (std::vector<int32_t>{0, 1, 4, 5, 6, 7, 10, 11}));
    EXPECT_EQ(values(tarv::kit::areaTriggerModeEntries), (std::vector<int32_t>{1, 2, 4}));
    // The same three rows as the plain area trigger-mode table, with 3 appended last rather than
    // in numeric order.
    EXPECT_EQ(values(tarv::kit::areaTriggerModeWithSyncEntries), (std::vector<int32_t>{1, 2, 4, 3}));
    EXPECT_EQ(values(tarv::kit::applyEntries), (std::vector<int32_t>{1}));
    EXPECT_STREQ(pixelFormatEntries[0].displayName, "Mono8");
    EXPECT_EQ(pixelFormatEntries[0].value, 257);
    EXPECT_STREQ(formatEntries[0].displayName, "Gray 8bit");
    EXPECT_STREQ(tarv::kit::areaTriggerModeWithSyncEntries[3].displayName, "Synchronized");
    EXPECT_STREQ(tarv::kit::areaTriggerModeWithSyncEntries[3].fgName, "ATM_SYNCHRONIZED");
    EXPECT_STREQ(tarv::kit::busyFlagEntries[1].displayName, "Busy Flag is not set");
    EXPECT_STREQ(triggerOutputSourceEntries[7].fgName, "NOT_INPUT_BYPASS");
}

// Catches a table missing from the list Info reads, or rows and names lost or added.
TEST(BrelmontEnumerations, RowAndNameCounts) {
    // A set, so a name that appears in several rows counts once: 58 rows against 53 names means
    // five rows reuse a name already seen.
    std::set<std::string> names;
    std::size_t rows = 0;
    for (const auto& table : enumerationTables) {
        for (const auto& entry : table) {
            ++rows;
            names.insert(entry.fgName);
        }
    }
    EXPECT_EQ(rows, 58u);
    EXPECT_EQ(names.size(), 53u);
    // Pointer comparisons fix which table sits at positions 0 and 20 of the list, not just that
    // the contents are equal.
    EXPECT_EQ(enumerationTables[0].rows, pixelFormatEntries);
    EXPECT_EQ(enumerationTables[20].rows, tarv::kit::areaTriggerModeWithSyncEntries);
}

}  // namespace
