// Istrevan's own tables cross-checked with Helmsary's, which they follow but for the 12-bit selector, the
// region and the 12-bit levels; and a Helmsary configuration file refused (its documented rows are its
// conformance instance's).
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "helmsary/definition.h"
#include "helmsary/tables/tables.h"
#include "istrevan/definition.h"
#include "istrevan/tables/tables.h"
#include "tarv/test_support/applet_session.h"
#include "tarv/test_support/applet_suite.h"

namespace {

using namespace tarv::kit::fg;
using namespace tarv::test_support::applet_suite;

namespace kit = tarv::kit;
namespace helmsary = tarv::helmsary;
namespace istrevan = tarv::istrevan;

// Catches a register list that is not Helmsary's with the 12-bit selector first and without the region
// stage's two registers (the same names, roles, ports, instances and uses, in the same order), and a
// start-up that asks the SDK for either stage register.
TEST(IstrevanTables, RegisterListIsHelmsarysWithTheSelectorAndWithoutTheStage) {
    // The selector's row is the conformance instance's (slot 0, its name and role).
    std::vector<kit::RegisterRow> expected{istrevan::registerList[0]};
    for (const kit::RegisterRow& row : helmsary::registerList) {
        if (row.role != kit::RegisterRole::RoiStageXLength && row.role != kit::RegisterRole::RoiStageXOffset)
            expected.push_back(row);
    }
    ASSERT_EQ(expected.size(), istrevan::registerList.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(k);
        const kit::RegisterRow& a = istrevan::registerList[k];
        EXPECT_STREQ(a.name, expected[k].name);
        EXPECT_EQ(a.role, expected[k].role);
        EXPECT_EQ(a.port, expected[k].port);
        EXPECT_EQ(a.instance, expected[k].instance);
        EXPECT_EQ(a.use, expected[k].use);
    }
    board().reset();
    ASSERT_NE(start(), nullptr);
    for (const std::string& name : board().namesLookedUp()) EXPECT_EQ(name.find("ROI_X_"), std::string::npos);
}

bool sameTreeRow(const kit::TreeRow& a, const kit::TreeRow& b) {
    return std::strcmp(a.category, b.category) == 0 && std::strcmp(a.displayName, b.displayName) == 0 &&
           a.id == b.id && a.kind == b.kind && a.access == b.access && a.attribute == b.attribute &&
           std::strcmp(a.unit, b.unit) == 0 && a.intMin == b.intMin && a.intMax == b.intMax &&
           a.intInc == b.intInc && a.min == b.min && a.max == b.max && a.inc == b.inc &&
           a.elementCount == b.elementCount && a.entries.size() == b.entries.size() &&
           a.entries.begin() == b.entries.begin() && a.ports == b.ports;
}

// Catches a tree that differs from Helmsary's in another row than the seven of the 12-bit levels, the
// pixel formats and the region, or a cache that starts other members than the pixel format, the table's
// entries and the normalisation value elsewhere; and defaults that are not Helmsary's but for the first
// (the conformance instance's row: Mono8).
TEST(IstrevanTables, TreeCacheAndDefaultsFollowHelmsarys) {
    ASSERT_EQ(istrevan::treeRows.size(), helmsary::treeRows.size());
    std::set<std::int32_t> treeDiffers;
    for (std::size_t i = 0; i < istrevan::treeRows.size(); ++i) {
        if (!sameTreeRow(istrevan::treeRows[i], helmsary::treeRows[i]))
            treeDiffers.insert(istrevan::treeRows[i].id);
    }
    EXPECT_EQ(treeDiffers,
              (std::set<std::int32_t>{
                  FG_PIXELFORMAT, FG_WIDTH, FG_XOFFSET, FG_SHADING_GAIN_NORMALIZATION_VALUE,
                  FG_SHADING_DEAD_PIXEL_INTERPOLATION_THRESHOLD, FG_LUT_VALUE, FG_PROCESSING_GAIN}));

    ASSERT_EQ(istrevan::cacheStartValues.size(), helmsary::cacheStartValues.size());
    std::set<std::int32_t> cacheDiffers;
    for (std::size_t i = 0; i < istrevan::cacheStartValues.size(); ++i) {
        const kit::CacheRow &a = istrevan::cacheStartValues[i], &b = helmsary::cacheStartValues[i];
        ASSERT_EQ(a.id, b.id);
        if (a.form != b.form || a.elementCount != b.elementCount || a.start != b.start)
            cacheDiffers.insert(a.id);
    }
    EXPECT_EQ(cacheDiffers,
              (std::set<std::int32_t>{FG_PIXELFORMAT, FG_LUT_VALUE, FG_SHADING_GAIN_NORMALIZATION_VALUE}));

    const kit::Table<kit::DefaultRow> defaults = istrevan::constants().tables.defaults;
    ASSERT_EQ(defaults.size(), helmsary::constants().tables.defaults.size());
    for (std::size_t i = 1; i < defaults.size(); ++i) {
        SCOPED_TRACE(i);
        const kit::DefaultRow &a = defaults[i], &b = helmsary::constants().tables.defaults[i];
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.form, b.form);
        EXPECT_EQ(a.int32, b.int32);
        EXPECT_EQ(a.real, b.real);
    }
}

// Catches a configuration file of the other applet of the set read at all: the key lists are the same,
// only the applet named in the file tells them apart. A file saved by Istrevan and named Helmsary's is
// refused before any key is applied, and the saved state stays.
TEST(IstrevanConfiguration, HelmsarysFileIsRefused) {
    board().reset();
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    ScratchDir dir;
    const std::string saved = tarv::test_support::savedConfiguration(*applet, dir.file("istrevan.kxp"));
    const std::string mark = "Typ='Istrevan';";
    const std::size_t at = saved.find(mark);
    ASSERT_NE(at, std::string::npos);
    std::string helmsarys = saved;
    helmsarys.replace(at, mark.size(), "Typ='Helmsary';");
    ASSERT_EQ(applet->set(FG_WIDTH, 2048, 0), 0);
    board().clearTrace();
    EXPECT_EQ(applet->loadConfig(dir.write("helmsary.kxp", helmsarys).c_str()), -5000);
    EXPECT_TRUE(board().writes().empty());
    std::int32_t width = 0;
    EXPECT_EQ(applet->get(FG_WIDTH, &width, 0), FG_OK);
    EXPECT_EQ(width, 2048);
}

}  // namespace
