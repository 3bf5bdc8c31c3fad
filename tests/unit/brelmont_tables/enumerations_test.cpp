#include "brelmont/tables/enumerations.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace tarv::brelmont;
using tarv::kit::EnumerationTable;

std::vector<int32_t> values(const EnumerationTable& table) {
    std::vector<int32_t> out;
    for (const auto& entry : table) out.push_back(entry.value);
    return out;
}

// Catches values in the wrong row order or with gaps filled in; the tree lists entries in row order.
TEST(BrelmontEnumerations, SpotTablesInRowOrder) {
    EXPECT_EQ(values(tarv::kit::cameraSimulatorTriggerModeEntries), (std::vector<int32_t>{0, 8, 9}));
    EXPECT_EQ(values(tarv::kit::lutTypeEntries), (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(values(tarv::kit::triggerInPolarityEntries), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(values(triggerOutputSourceEntries), (std::vector<int32_t>{0, 1, 4, 5, 6, 7, 10, 11}));
    EXPECT_EQ(values(tarv::kit::areaTriggerModeEntries), (std::vector<int32_t>{1, 2, 4}));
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

// Catches a value twice in a table, an FG name with two values, a table missing from the list Info reads.
TEST(BrelmontEnumerations, ValuesUniqueAndNamesConsistent) {
    std::map<std::string, int32_t> valueByName;
    std::set<const tarv::kit::EnumerationEntry*> tables;
    std::size_t rows = 0;
    for (const auto& table : enumerationTables) {
        EXPECT_TRUE(tables.insert(table.rows).second);
        std::set<int32_t> seen;
        for (const auto& entry : table) {
            ++rows;
            EXPECT_TRUE(seen.insert(entry.value).second) << entry.fgName;
            const auto [it, inserted] = valueByName.emplace(entry.fgName, entry.value);
            EXPECT_EQ(it->second, entry.value) << entry.fgName;
            (void)inserted;
        }
    }
    EXPECT_EQ(rows, 58u);
    EXPECT_EQ(valueByName.size(), 53u);
    EXPECT_EQ(enumerationTables[0].rows, pixelFormatEntries);
    EXPECT_EQ(enumerationTables[20].rows, tarv::kit::areaTriggerModeWithSyncEntries);
    EXPECT_EQ(valueByName.at("ATM_SYNCHRONIZED"), 3);
    EXPECT_EQ(valueByName.at("Mono8"), 257);
}

}  // namespace
