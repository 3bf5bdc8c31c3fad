#include "brelmont/tables/tables.h"

#include <gtest/gtest.h>

#include <set>

#include "tarv/kit/fg_ids.h"

namespace {

using namespace tarv::brelmont;
using namespace tarv::kit::fg;
using tarv::kit::DispatchRoute;
using tarv::kit::DispatchRow;
using tarv::kit::Operation;
using tarv::kit::ValueForm;

const DispatchRow* find(int32_t id) {
    for (const auto& row : dispatchRows)
        if (row.id == id) return &row;
    return nullptr;
}

// Catches the description query missing or settable, and settable rows lost or added (one per cached value).
TEST(BrelmontDispatch, DescriptionQueryAndSettableCount) {
    EXPECT_EQ(std::size(dispatchRows), std::size(parameterRegistry) + 1);
    EXPECT_EQ(find(kDescriptionQueryId)->get, DispatchRoute::Description);
    EXPECT_EQ(find(kDescriptionQueryId)->set, DispatchRoute::ReadOnly);
    int settable = 0;
    for (const auto& row : dispatchRows) settable += row.set != DispatchRoute::ReadOnly;
    EXPECT_EQ(settable, 68);
    EXPECT_EQ(find(FG_TRIGGERIN_DEBOUNCE)->form, ValueForm::Double);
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

// Catches a numbered family given the wrong instance or an id bound to another operation.
TEST(BrelmontDispatch, SpotOperationsAndInstances) {
    EXPECT_EQ(find(FG_TRIGGERCAMERA_GPO5)->operation, Operation::CameraGpoSource);
    EXPECT_EQ(find(FG_TRIGGERCAMERA_GPO5)->instance, 5);
    EXPECT_EQ(find(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE)->operation,
              Operation::PulseFormGenDownscalePhase);
    EXPECT_EQ(find(FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE)->instance, 1);
    EXPECT_EQ(find(FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE)->instance, 7);
    EXPECT_EQ(find(FG_WIDTH)->operation, Operation::RoiWidth);
}

}  // namespace
