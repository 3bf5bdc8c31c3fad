// Brelmont's defaults and configuration keys: pinned, and cross-checked against its registry, cache,
// dispatch rows and tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>

#include "brelmont/tables/tables.h"
#include "tarv/kit/configuration_keys.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test {
namespace {

using namespace tarv::brelmont;
using namespace tarv::kit::fg;
using kit::ConfigLoad;

const kit::DispatchRow* dispatchOf(std::int32_t id) {
    for (const kit::DispatchRow& row : dispatchRows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

const kit::CacheRow* cacheOf(std::int32_t id) {
    for (const kit::CacheRow& row : cacheStartValues) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

const char* fgNameOf(std::int32_t id) {
    for (const kit::ParameterRow& row : parameterRegistry) {
        if (row.id == id) return row.fgName;
    }
    return nullptr;
}

// Catches a lost, duplicated or reordered default, a default no set handler takes, and a default outside
// the limits or enumeration the tree gives its parameter.
TEST(BrelmontDefaults, RowsAgreeWithDispatchAndTree) {
    ASSERT_EQ(std::size(defaultRows), 50u);
    EXPECT_EQ(defaultRows[0].id, FG_PIXELFORMAT);
    EXPECT_EQ(defaultRows[0].int32, 257);
    EXPECT_EQ(defaultRows[17].id, FG_LUT_TYPE);
    EXPECT_EQ(defaultRows[20].id, FG_TRIGGER_FRAMESPERSECOND);
    EXPECT_EQ(defaultRows[20].real, 8.0);
    EXPECT_EQ(defaultRows[33].real, 4000.0);
    EXPECT_EQ(defaultRows[47].int32, 6);
    EXPECT_EQ(defaultRows[49].id, FG_TRIGGEROUT_STATS_SOURCE);
    std::set<std::int32_t> ids;
    for (const kit::DefaultRow& row : defaultRows) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.id;
        const kit::DispatchRow* dispatch = dispatchOf(row.id);
        ASSERT_NE(dispatch, nullptr) << row.id;
        EXPECT_EQ(dispatch->set, kit::DispatchRoute::Handler) << row.id;
        EXPECT_EQ(dispatch->form, row.form) << row.id;
        for (int port = 0; port < 4; ++port) {
            const bool within = row.form == kit::ValueForm::Double
                                    ? kit::withinTreeLimits(treeRows, row.id, port, row.real)
                                    : kit::withinTreeLimits(treeRows, row.id, port, row.int32);
            EXPECT_TRUE(within) << row.id << " port " << port;
        }
    }
}

// Catches keys that differ from the FG names, a wrong pass for a key, stored keys the cache cannot hold
// or holds in another form, handler keys without a set handler, live keys without a get handler, and
// counts that drift from the file layout.
TEST(BrelmontConfigKeys, RowsAgreeWithRegistryCacheAndDispatch) {
    ASSERT_EQ(std::size(configKeys), 63u);
    int firstPass = 0, secondPass = 0, reapplied = 0;
    for (const kit::ConfigKeyRow& row : configKeys) {
        ASSERT_NE(fgNameOf(row.id), nullptr) << row.key;
        EXPECT_STREQ(row.key, fgNameOf(row.id));
        const bool stored = row.load == ConfigLoad::Handler || row.load == ConfigLoad::Stored ||
                            row.load == ConfigLoad::StoredThenHandler;
        const bool handler = row.load == ConfigLoad::Handler || row.load == ConfigLoad::HandlerOnly;
        firstPass += stored ? 1 : 0;
        secondPass += handler ? 1 : 0;
        reapplied += row.load == ConfigLoad::StoredThenHandler ? 1 : 0;
        const kit::DispatchRow* dispatch = dispatchOf(row.id);
        ASSERT_NE(dispatch, nullptr) << row.key;
        if (stored || row.save == kit::ConfigSave::Cached) {
            const kit::CacheRow* cache = cacheOf(row.id);
            ASSERT_NE(cache, nullptr) << row.key;
            const kit::CacheForm form = row.form == kit::ConfigForm::Int32    ? kit::CacheForm::Int32
                                        : row.form == kit::ConfigForm::Double ? kit::CacheForm::Double
                                                                              : kit::CacheForm::Text;
            EXPECT_EQ(cache->form, form) << row.key;
        }
        if (handler || row.load == ConfigLoad::StoredThenHandler) {
            EXPECT_EQ(dispatch->set, kit::DispatchRoute::Handler) << row.key;
        }
        if (row.save == kit::ConfigSave::Getter) {
            EXPECT_EQ(dispatch->get, kit::DispatchRoute::Handler) << row.key;
        }
        if (row.appliedBy != 0) {
            const auto applier =
                std::find_if(std::begin(configKeys), std::end(configKeys),
                             [&](const kit::ConfigKeyRow& r) { return r.id == row.appliedBy; });
            ASSERT_NE(applier, std::end(configKeys)) << row.key;
            EXPECT_EQ(applier->load, ConfigLoad::Handler) << row.key;
        }
    }
    EXPECT_EQ(firstPass, 59);
    EXPECT_EQ(secondPass, 49);
    EXPECT_EQ(reapplied, 3);
    EXPECT_EQ(configKeys[32].id, FG_AREATRIGGERMODE);
    EXPECT_EQ(configKeys[32].load, ConfigLoad::HandlerOnly);
    EXPECT_EQ(configKeys[22].load, ConfigLoad::Skip);
    EXPECT_EQ(configKeys[62].id, FG_TRIGGEROUT_STATS_SOURCE);
}

}  // namespace
}  // namespace tarv::test
