// Jorvesse's own tables beside Helmsary's, whose groups they are made of: the register list without the
// region stage and the output-format registers, the two one-entry enumeration lists, and the cache start
// values of 8-bit levels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "helmsary/tables/tables.h"
#include "jorvesse/tables/tables.h"
#include "tarv/kit/fg_ids.h"

namespace {

namespace jorvesse = tarv::jorvesse;
namespace helmsary = tarv::helmsary;
using R = tarv::kit::RegisterRole;
using namespace tarv::kit::fg;

// Catches a row of Helmsary's list left out or kept beyond the four Jorvesse's design lacks, a row moved,
// and a role, port, instance or use that is not Helmsary's for the same register.
TEST(JorvesseTables, RegisterListIsHelmsarysWithoutStageAndOutputFormat) {
    std::vector<const tarv::kit::RegisterRow*> expected;
    for (const auto& row : helmsary::registerList) {
        if (row.role != R::RoiStageXLength && row.role != R::RoiStageXOffset &&
            row.role != R::OutputFormatSelect && row.role != R::OutputBitAlignment)
            expected.push_back(&row);
    }
    ASSERT_EQ(expected.size(), jorvesse::registerList.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        const auto& mine = jorvesse::registerList[k];
        EXPECT_STREQ(mine.name, expected[k]->name);
        EXPECT_EQ(mine.role, expected[k]->role);
        EXPECT_EQ(mine.port, expected[k]->port);
        EXPECT_EQ(mine.instance, expected[k]->instance);
        EXPECT_EQ(mine.use, expected[k]->use);
    }
}

// Catches an enumeration list other than Helmsary's where Jorvesse shares it, the pixel formats or output
// formats not Jorvesse's one entry each (the conformance instance's rows name them), and a list count other
// than Helmsary's.
TEST(JorvesseTables, EnumerationListsAreHelmsarysButPixelAndOutputFormats) {
    ASSERT_EQ(jorvesse::enumerationTables.size(), helmsary::enumerationTables.size());
    for (std::size_t t = 0; t < jorvesse::enumerationTables.size(); ++t) {
        const auto& mine = jorvesse::enumerationTables[t];
        if (t == 0 || t == 15) continue;
        EXPECT_EQ(mine.rows, helmsary::enumerationTables[t].rows) << t;
        EXPECT_EQ(mine.size(), helmsary::enumerationTables[t].size()) << t;
    }
}

// The fields of a tree row that differ from another's, as "<id> <field> <mine>".
std::vector<std::string> rowDifferences(const tarv::kit::TreeRow& a, const tarv::kit::TreeRow& b) {
    std::vector<std::string> out;
    const std::string id = std::to_string(a.id) + " ";
    const auto note = [&](bool same, const char* field, const std::string& mine) {
        if (!same) out.push_back(id + field + " " + mine);
    };
    note(std::string(a.category) == b.category, "category", a.category);
    note(std::string(a.displayName) == b.displayName, "displayName", a.displayName);
    note(a.id == b.id && a.kind == b.kind && a.access == b.access && a.attribute == b.attribute, "kind", "");
    note(std::string(a.unit) == b.unit, "unit", a.unit);
    note(a.intMin == b.intMin, "intMin", std::to_string(a.intMin));
    note(a.intMax == b.intMax, "intMax", std::to_string(a.intMax));
    note(a.intInc == b.intInc, "intInc", std::to_string(a.intInc));
    note(a.min == b.min, "min", std::to_string(a.min));
    note(a.max == b.max, "max", std::to_string(a.max));
    note(a.inc == b.inc, "inc", std::to_string(a.inc));
    note(a.elementCount == b.elementCount, "elementCount", std::to_string(a.elementCount));
    note(a.entries.rows == b.entries.rows && a.entries.size() == b.entries.size(), "entries",
         std::to_string(a.entries.size()));
    note((a.text == nullptr) == (b.text == nullptr) && (a.text == nullptr || std::string(a.text) == b.text),
         "text", "");
    note(a.ports == b.ports, "ports", std::to_string(a.ports));
    return out;
}

// Catches a tree row (category, name, kind, access, attribute, unit, limits, entries) that is not
// Helmsary's outside the rows Jorvesse's 8-bit design overrides, and an overridden row left at Helmsary's
// limits.
TEST(JorvesseTables, TreeRowsAreHelmsarysButTheOverriddenOnes) {
    ASSERT_EQ(jorvesse::treeRows.size(), helmsary::treeRows.size());
    std::vector<std::string> differences;
    for (std::size_t i = 0; i < jorvesse::treeRows.size(); ++i) {
        for (const std::string& d : rowDifferences(jorvesse::treeRows[i], helmsary::treeRows[i]))
            differences.push_back(d);
    }
    const auto id = [](std::int32_t fgId, const char* rest) { return std::to_string(fgId) + " " + rest; };
    EXPECT_EQ(differences, (std::vector<std::string>{
                               id(FG_PIXELFORMAT, "entries 1"),
                               id(FG_WIDTH, "intMin 64"),
                               id(FG_WIDTH, "intMax 16384"),
                               id(FG_WIDTH, "intInc 32"),
                               id(FG_XOFFSET, "intMax 16320"),
                               id(FG_XOFFSET, "intInc 32"),
                               id(FG_SHADING_GAIN_NORMALIZATION_VALUE, "max 255.000000"),
                               id(FG_SHADING_GAIN_NORMALIZATION_VALUE, "inc 0.015625"),
                               id(FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, "intMax 255"),
                               id(FG_LUT_VALUE, "intMax 255"),
                               id(FG_LUT_VALUE, "elementCount 256"),
                               id(FG_PROCESSING_GAIN, "max 256.000000"),
                               id(FG_FORMAT, "entries 1"),
                           }));
}

// Catches a start value of Jorvesse's member table off (the Mono8 pixel format, the 256-entry lookup
// table, the normalisation value at 255) or any other row that is not Helmsary's.
TEST(JorvesseTables, CacheStartValuesDifferFromHelmsarysInTheEightBitRowsOnly) {
    ASSERT_EQ(jorvesse::cacheStartValues.size(), helmsary::cacheStartValues.size());
    std::vector<std::string> differences;
    for (std::size_t i = 0; i < jorvesse::cacheStartValues.size(); ++i) {
        const auto& a = jorvesse::cacheStartValues[i];
        const auto& b = helmsary::cacheStartValues[i];
        ASSERT_EQ(a.id, b.id) << i;
        EXPECT_EQ(a.form, b.form) << a.id;
        if (a.elementCount != b.elementCount || a.start != b.start)
            differences.push_back(std::to_string(a.id) + " " + std::to_string(a.elementCount) + " " +
                                  std::to_string(a.start));
    }
    EXPECT_EQ(differences, (std::vector<std::string>{
                               std::to_string(FG_PIXELFORMAT) + " 1 257.000000",
                               std::to_string(FG_LUT_VALUE) + " 256 0.000000",
                               std::to_string(FG_SHADING_GAIN_NORMALIZATION_VALUE) + " 1 255.000000",
                           }));
}

}  // namespace
