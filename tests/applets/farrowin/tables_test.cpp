// The gray line-scan tables Farrowin runs on: row counts and spot rows (the tables' agreement with one
// another is the conformance suite's).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "farrowin/definition.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/gray_line_scan/definition.h"

namespace {

using namespace tarv::kit::fg;
using namespace tarv::kit::gray_line_scan;

// Catches a registry that keeps a colour name, puts the gray table elsewhere than index 60, or breaks the
// order at the joins of its row groups.
TEST(FarrowinTables, RegistryAndDispatch) {
    ASSERT_EQ(parameterRegistry.size(), 99u);
    EXPECT_STREQ(parameterRegistry[55].fgName, "FG_CAMERASIMULATOR_PASSIVE");
    EXPECT_STREQ(parameterRegistry[56].fgName, "FG_LUT_TYPE");
    EXPECT_STREQ(parameterRegistry[60].fgName, "FG_LUT_VALUE");
    EXPECT_EQ(parameterRegistry[60].id, 300001);
    EXPECT_STREQ(parameterRegistry[60].description, "Field with LUT Values.");
    EXPECT_STREQ(parameterRegistry[61].fgName, "FG_LUT_CUSTOM_FILE");
    EXPECT_STREQ(parameterRegistry[98].fgName, "FG_DIGIO_INPUT");
    const std::set<std::int32_t> colour = {FG_SCALINGFACTOR_RED,   FG_SCALINGFACTOR_BLUE,
                                           FG_SCALINGFACTOR_GREEN, FG_LUT_VALUE_RED,
                                           FG_LUT_VALUE_GREEN,     FG_LUT_VALUE_BLUE};
    for (const auto& row : parameterRegistry) EXPECT_EQ(colour.count(row.id), 0u) << row.fgName;
    ASSERT_EQ(dispatchRows.size(), 100u);
    std::size_t readOnly = 0;
    for (const auto& row : dispatchRows) {
        EXPECT_EQ(colour.count(row.id), 0u) << row.id;
        if (row.set == tarv::kit::DispatchRoute::ReadOnly) ++readOnly;
        if (row.id == FG_LUT_VALUE) {
            EXPECT_EQ(row.set, tarv::kit::DispatchRoute::ByValueType);
        }
    }
    EXPECT_EQ(readOnly, 37u);
}

// Catches a cached white balance, the defaults or keys of the white balance, and a row count other than 48
// defaults and 63 keys per port (the start values are the conformance suite's rows).
TEST(FarrowinTables, CacheDefaultsAndKeys) {
    std::set<std::int32_t> cached;
    for (const auto& row : tarv::farrowin::definition().cache) cached.insert(row.id);
    EXPECT_EQ(cached.count(FG_SCALINGFACTOR_RED), 0u);
    ASSERT_EQ(defaultRows.size(), 48u);
    EXPECT_EQ(defaultRows[0].id, FG_PIXELFORMAT);
    EXPECT_EQ(defaultRows[0].int32, 257);
    std::map<std::int32_t, std::int32_t> defaults;
    for (const auto& row : defaultRows) defaults[row.id] = row.int32;
    EXPECT_EQ(defaults.at(FG_FORMAT), 3);
    EXPECT_EQ(defaults.at(FG_LUT_TYPE), 3);
    ASSERT_EQ(configKeys.size(), 63u);
    for (const auto& key : configKeys)
        EXPECT_NE(std::strncmp(key.key, "FG_SCALINGFACTOR_", 17), 0) << key.key;
    EXPECT_STREQ(configKeys[27].key, "FG_LUT_TYPE");
    EXPECT_STREQ(configKeys[62].key, "FG_DIGIO_INPUT");
}

// Catches a tree whose width or X-offset limits ignore the smallest width (Galdrith's 16 against Farrowin's
// 32), a gain limit of the 8-bit tables, and a lookup table of other than 4096 entries.
TEST(FarrowinTables, TreeFollowsTheSmallestWidth) {
    for (const std::int32_t minimumWidth : {tarv::farrowin::constants().minimumWidth, 16}) {
        SCOPED_TRACE(minimumWidth);
        const auto tree = treeRows(treeForm(twoCameraForm(), minimumWidth));
        std::map<std::int32_t, const tarv::kit::TreeRow*> rows;
        for (const auto& row : tree) rows[row.id] = &row;
        EXPECT_EQ(rows.size(), 92u);
        EXPECT_EQ(rows.at(FG_WIDTH)->intMin, minimumWidth);
        EXPECT_EQ(rows.at(FG_WIDTH)->intMax, 16384);
        EXPECT_EQ(rows.at(FG_WIDTH)->intInc, 16);
        EXPECT_EQ(rows.at(FG_XOFFSET)->intMax, 16384 - minimumWidth);
        EXPECT_EQ(rows.at(FG_XOFFSET)->intInc, 16);
        EXPECT_EQ(rows.at(FG_PROCESSING_GAIN)->max, 4096.0);
        EXPECT_EQ(rows.at(FG_LUT_VALUE)->elementCount, 4096);
        EXPECT_EQ(rows.at(FG_LUT_VALUE)->intMax, 4095);
    }
}

}  // namespace
