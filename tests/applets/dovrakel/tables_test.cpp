// Dovrakel's tables as the kit reads them: row counts, and spot rows that the conformance suite's
// cross-checks cannot tell apart (the role, port and instance a register row gives its name, the start
// values of the cache).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>

#include "dovrakel/tables/tables.h"
#include "tarv/kit/fg_ids.h"

namespace {

using namespace tarv::kit::fg;
using tarv::kit::CacheForm;
using tarv::kit::DispatchRoute;
using tarv::kit::kAllPorts;
using tarv::kit::RegisterRole;
namespace dovrakel = tarv::dovrakel;

const tarv::kit::RegisterRow* registerNamed(const char* name) {
    for (const auto& row : dovrakel::registerList)
        if (std::strcmp(row.name, name) == 0) return &row;
    return nullptr;
}

// Catches a table that lost or gained rows: 239 registers, 131 parameters, 124 nodes per port (the area
// trigger mode one row per port), 21 enumerations with 67 entries, 132 dispatch rows of which 84 take a
// value, 84 cached values.
TEST(DovrakelTables, RowCounts) {
    EXPECT_EQ(std::size(dovrakel::registerList), 239u);
    EXPECT_EQ(std::size(dovrakel::parameterRegistry), 131u);
    std::set<std::int32_t> treeIds;
    for (const auto& row : dovrakel::treeRows) treeIds.insert(row.id);
    EXPECT_EQ(treeIds.size(), 124u);
    std::size_t entries = 0;
    for (const auto& table : dovrakel::enumerationTables) entries += table.size();
    EXPECT_EQ(std::size(dovrakel::enumerationTables), 21u);
    EXPECT_EQ(entries, 67u);
    std::size_t writable = 0;
    for (const auto& row : dovrakel::dispatchRows) writable += row.set != DispatchRoute::ReadOnly ? 1 : 0;
    EXPECT_EQ(std::size(dovrakel::dispatchRows), 132u);
    EXPECT_EQ(writable, 84u);
    EXPECT_EQ(std::size(dovrakel::cacheStartValues), 84u);
}

// Catches a register given another role, port or instance than its name says: the slot numbers that the
// applets share hold different registers (camera 0's input downscale clear, camera 1's slave select, the
// board's power monitor, generator 1's width), the colour tables and white-balance gains are told apart by
// their instance (0 red, 1 green, 2 blue), the two Bayer-phase registers by theirs.
TEST(DovrakelTables, RegisterRolesFollowTheNames) {
    struct Spot {
        const char* name;
        RegisterRole role;
        std::int8_t port, instance;
    };
    const Spot spots[] = {
        {"Device1_Process2_Trigger_TriggerCam0_Downscale_Clear_Mode", RegisterRole::InputDownscaleClear, 0,
         0},
        {"Device1_Process2_Trigger_TriggerCam1_Synchronize_SlaveMode_Select", RegisterRole::TriggerSlaveMode,
         1, 0},
        {"Device1_Process0_BoardStatus_BoardPower", RegisterRole::BoardPower, kAllPorts, 0},
        {"Device1_Process2_Trigger_TriggerCam0_PulseFormGenerators_PulseFormGenerator1_Width_Width",
         RegisterRole::PulseFormGenWidth, 0, 1},
        {"Device1_Process0_LookupTable_R_LUTcontent", RegisterRole::LutContent, 0, 0},
        {"Device1_Process1_LookupTable_B_LUTcontent", RegisterRole::LutContent, 1, 2},
        {"Device1_Process0_Bayer_White_BayerInit", RegisterRole::BayerInit, 0, 0},
        {"Device1_Process1_Bayer_Bayer_BayerInit", RegisterRole::BayerInit, 1, 1},
        {"Device1_Process1_Bayer_White_GreenCoefficient", RegisterRole::WhiteBalanceCoefficient, 1, 1},
        {"Device1_Process0_Bayer_White_RedCoefficient", RegisterRole::WhiteBalanceCoefficient, 0, 0},
        {"Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period",
         RegisterRole::TriggerInputDebounce, kAllPorts, 0},
        {"Device1_Process2_Trigger_TriggerCam1_InputStatistics_ReadMax_Status",
         RegisterRole::InputStatsReadMax, 1, 0},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.name);
        const tarv::kit::RegisterRow* row = registerNamed(s.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->role, s.role);
        EXPECT_EQ(row->port, s.port);
        EXPECT_EQ(row->instance, s.instance);
    }
}

// Catches a start value of the constructor taken from another applet (the Bayer pixel format, the colour
// format), a colour table of another length, and the generators' widths swapped.
TEST(DovrakelTables, CacheStartValues) {
    struct Spot {
        std::int32_t id;
        CacheForm form;
        std::int32_t elements;
        double start;
    };
    const Spot spots[] = {
        {FG_PIXELFORMAT, CacheForm::Int32, 1, 785},
        {FG_FORMAT, CacheForm::Int32, 1, 2},
        {FG_LUT_VALUE_RED, CacheForm::UInt32Array, 256, 0},
        {FG_LUT_VALUE_BLUE, CacheForm::UInt32Array, 256, 0},
        {FG_SCALINGFACTOR_GREEN, CacheForm::Double, 1, 1.0},
        {FG_TRIGGER_PULSEFORMGEN0_WIDTH, CacheForm::Double, 1, 4000.0},
        {FG_TRIGGER_PULSEFORMGEN3_WIDTH, CacheForm::Double, 1, 4.0},
        {FG_TRIGGEROUT_SELECT1, CacheForm::Int32, 1, 7},
        {FG_LUT_SAVE_FILE, CacheForm::Text, 1, 0},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(s.id);
        const tarv::kit::CacheRow* found = nullptr;
        for (const auto& row : dovrakel::cacheStartValues)
            if (row.id == s.id) found = &row;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->form, s.form);
        EXPECT_EQ(found->elementCount, s.elements);
        EXPECT_EQ(found->start, s.start);
    }
}

}  // namespace
