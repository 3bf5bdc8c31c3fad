#include "brelmont/tables/dispatch.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "brelmont/tables/cache.h"
#include "brelmont/tables/parameters.h"
#include "brelmont/tables/tree.h"
#include "tarv/kit/fg_ids.h"

namespace {

using namespace tarv::brelmont;
using namespace tarv::kit::fg;
using tarv::kit::DispatchRoute;
using tarv::kit::DispatchRow;
using tarv::kit::NodeKind;
using tarv::kit::Operation;
using tarv::kit::ValueForm;

const DispatchRow* find(int32_t id) {
    for (const auto& row : dispatchRows)
        if (row.id == id) return &row;
    return nullptr;
}

const tarv::kit::TreeRow* node(int32_t id) {
    for (const auto& row : treeRows)
        if (row.id == id) return &row;
    return nullptr;
}

// Catches a registry id without a dispatch row (its reads would answer -2070) or an id dispatched twice.
TEST(BrelmontDispatch, OneRowPerRegistryIdPlusTheDescriptionQuery) {
    std::set<int32_t> ids;
    for (const auto& row : dispatchRows) EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    for (const auto& p : parameterRegistry) EXPECT_EQ(ids.count(p.id), 1u) << p.fgName;
    EXPECT_EQ(ids.size(), std::size(parameterRegistry) + 1);
    EXPECT_EQ(find(kDescriptionQueryId)->get, DispatchRoute::Description);
    EXPECT_EQ(find(kDescriptionQueryId)->set, DispatchRoute::ReadOnly);
}

// Catches dispatch disagreeing with cache and tree: settable ids, value forms, SDK-answered ids.
TEST(BrelmontDispatch, AgreesWithCacheAndTree) {
    std::set<int32_t> cached;
    for (const auto& c : cacheStartValues) cached.insert(c.id);
    int settable = 0;
    for (const auto& row : dispatchRows) {
        SCOPED_TRACE(row.id);
        const bool readOnly = row.set == DispatchRoute::ReadOnly;
        settable += !readOnly;
        EXPECT_EQ(!readOnly, cached.count(row.id) == 1);
        EXPECT_EQ(readOnly, row.form == ValueForm::None);
        const auto* n = node(row.id);
        EXPECT_EQ(n == nullptr, row.get == DispatchRoute::Sdk || row.get == DispatchRoute::Description);
        if (n == nullptr) continue;
        EXPECT_EQ(!readOnly, (n->access & 2) != 0);
        EXPECT_NE(row.operation, Operation::None);
        if (readOnly) continue;
        switch (n->kind) {
            case NodeKind::Double:
                EXPECT_EQ(row.form, ValueForm::Double);
                break;
            case NodeKind::Int32:
            case NodeKind::Enumeration:
                EXPECT_EQ(row.form, ValueForm::Int32);
                break;
            default:
                EXPECT_EQ(row.form, ValueForm::Pointer);
        }
    }
    EXPECT_EQ(settable, 68);
}

// Catches the array-or-single choice, the cached file names and the SDK forwarding put on the wrong ids.
TEST(BrelmontDispatch, SpecialRoutes) {
    std::set<int32_t> byTypeGets, sdkGets, cachedTexts, byTypeSets;
    for (const auto& row : dispatchRows) {
        if (row.get == DispatchRoute::ByValueType) byTypeGets.insert(row.id);
        if (row.get == DispatchRoute::Sdk) sdkGets.insert(row.id);
        if (row.get == DispatchRoute::CachedText) cachedTexts.insert(row.id);
        if (row.set == DispatchRoute::ByValueType) byTypeSets.insert(row.id);
    }
    EXPECT_EQ(byTypeGets, (std::set<int32_t>{FG_LUT_VALUE, FG_SYSTEMMONITOR_CHANNEL_CURRENT,
                                             FG_SYSTEMMONITOR_CHANNEL_VOLTAGE}));
    EXPECT_EQ(byTypeSets, (std::set<int32_t>{FG_LUT_VALUE}));
    EXPECT_EQ(cachedTexts, (std::set<int32_t>{FG_LUT_CUSTOM_FILE, FG_LUT_SAVE_FILE}));
    EXPECT_EQ(sdkGets, (std::set<int32_t>{FG_TRANSFER_LEN, FG_NR_OF_PROCESSES, FG_NR_OF_DMAS, FG_NR_OF_CAMS,
                                          FG_DMA_PORT, FG_CAM_PORT, FG_APC_STOP_TIMEOUT}));
}

// Catches two ids bound to one operation and instance, and a numbered family given the wrong instance.
TEST(BrelmontDispatch, OperationsAndInstancesAreDistinct) {
    std::set<std::pair<Operation, int>> seen;
    for (const auto& row : dispatchRows) {
        if (row.operation == Operation::None) continue;
        EXPECT_TRUE(seen.insert({row.operation, row.instance}).second) << row.id;
    }
    EXPECT_EQ(find(FG_TRIGGERCAMERA_GPO5)->operation, Operation::CameraGpoSource);
    EXPECT_EQ(find(FG_TRIGGERCAMERA_GPO5)->instance, 5);
    EXPECT_EQ(find(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE)->operation,
              Operation::PulseFormGenDownscalePhase);
    EXPECT_EQ(find(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE)->instance, 1);
    EXPECT_EQ(find(FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE)->instance, 7);
    EXPECT_EQ(find(FG_WIDTH)->operation, Operation::RoiWidth);
    EXPECT_EQ(find(FG_TRIGGERIN_DEBOUNCE)->form, ValueForm::Double);
}

}  // namespace
