// Cindara's tables: row counts and spot rows as the applet documents them (the tables' agreement with one
// another is the conformance suite's).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "cindara/definition.h"
#include "cindara/tables/tables.h"
#include "tarv/kit/fg_ids.h"

namespace {

using namespace tarv::kit::fg;
using tarv::cindara::registerList;
using tarv::kit::kAllPorts;
using R = tarv::kit::RegisterRole;

// Catches a second slave-mode register (port 0 cannot follow port 1) and a board-wide register marked for
// one port (the register list's length and spot slots are the conformance suite's rows).
TEST(CindaraTables, SlaveModeAndBoardWideRegisters) {
    std::size_t slaveModes = 0, boardWide = 0;
    for (const auto& row : registerList) {
        if (row.role == R::TriggerSlaveMode) ++slaveModes;
        if (row.port == kAllPorts) ++boardWide;
    }
    EXPECT_EQ(slaveModes, 1u);          // port 0 cannot follow port 1
    EXPECT_EQ(boardWide, 13u + 1 + 2);  // board status and properties, queue status, trigger input
}

// Catches a registry of another length or order, an id or description moved, and the texts' bytes
// changed (the empty descriptions, the one that ends in a blank).
TEST(CindaraTables, ParameterRegistry) {
    using tarv::cindara::parameterRegistry;
    ASSERT_EQ(std::size(parameterRegistry), 135u);
    EXPECT_STREQ(parameterRegistry[0].fgName, "FG_PIXELFORMAT");
    EXPECT_EQ(parameterRegistry[0].id, 200368);
    EXPECT_STREQ(parameterRegistry[134].fgName, "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR");
    EXPECT_EQ(parameterRegistry[134].id, 300249);
    EXPECT_STREQ(parameterRegistry[29].description, "Image width of the acquisition ROI.");
    std::size_t empty = 0;
    std::set<std::string> trailingBlank;
    for (const auto& row : parameterRegistry) {
        const std::size_t n = std::strlen(row.description);
        if (n == 0) ++empty;
        if (n > 0 && row.description[n - 1] == ' ') trailingBlank.insert(row.fgName);
    }
    EXPECT_EQ(empty, 7u);
    EXPECT_EQ(trailingBlank, std::set<std::string>{"FG_SHADING_GAIN_CORRECTION_MODE"});
    EXPECT_STREQ(tarv::cindara::eventAliases[0].alias, "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(tarv::cindara::eventAliases[1].eventName, "Device1_Process1_Overflow_Overflow");
}

// Catches dispatch rows lost or mis-routed: 88 writable and 48 read-only, the SDK's ids forwarded, the
// description query last, and the forms that choose by value type.
TEST(CindaraTables, DispatchRows) {
    using tarv::cindara::dispatchRows;
    using Route = tarv::kit::DispatchRoute;
    ASSERT_EQ(std::size(dispatchRows), 136u);
    std::size_t writable = 0;
    std::set<std::int32_t> forwarded, byValueType;
    for (const auto& row : dispatchRows) {
        if (row.set != Route::ReadOnly) ++writable;
        if (row.get == Route::Sdk) forwarded.insert(row.id);
        if (row.get == Route::ByValueType) byValueType.insert(row.id);
    }
    EXPECT_EQ(writable, 88u);
    EXPECT_EQ(forwarded, (std::set<std::int32_t>{601, 3050, 3060, 3070, 3080, 3090, 5210}));
    EXPECT_EQ(byValueType, (std::set<std::int32_t>{FG_LUT_VALUE, FG_SYSTEMMONITOR_CHANNEL_CURRENT,
                                                   FG_SYSTEMMONITOR_CHANNEL_VOLTAGE}));
    EXPECT_EQ(dispatchRows[135].id, 24114);
    EXPECT_EQ(dispatchRows[135].get, Route::Description);
    EXPECT_EQ(dispatchRows[135].set, Route::ReadOnly);
}

// Catches cached start values lost or moved: 66 values, 88 ids once the generators, GPOs and outputs are
// counted one by one; generator 0 starts with another width than the others.
TEST(CindaraTables, CacheStartValues) {
    using tarv::cindara::cacheStartValues;
    ASSERT_EQ(std::size(cacheStartValues), 88u);
    std::map<std::int32_t, double> start;
    for (const auto& row : cacheStartValues) start[row.id] = row.start;
    EXPECT_EQ(start[FG_TRIGGER_PULSEFORMGEN0_WIDTH], 4000.0);
    EXPECT_EQ(start[FG_TRIGGER_PULSEFORMGEN3_WIDTH], 4.0);
    EXPECT_EQ(start[FG_SHADING_GAIN_NORMALIZATION_VALUE], 255.0);
    EXPECT_EQ(start[FG_TRIGGEROUT_SELECT1], 7.0);
    EXPECT_EQ(start[FG_TRIGGEROUT_SELECT3], 5.0);
    EXPECT_EQ(start[FG_SHADING_APPLY_SETTINGS], 1.0);
}

// Catches defaults lost, reordered or given as the wrong form: 63 calls per port.
TEST(CindaraTables, Defaults) {
    using tarv::cindara::defaultRows;
    using Form = tarv::kit::ValueForm;
    ASSERT_EQ(std::size(defaultRows), 63u);
    EXPECT_EQ(defaultRows[0].id, FG_PIXELFORMAT);
    EXPECT_EQ(defaultRows[0].int32, 257);
    EXPECT_EQ(defaultRows[17].id, FG_NOISEFILTER);
    EXPECT_EQ(defaultRows[23].id, FG_TRIGGER_FRAMESPERSECOND);
    EXPECT_EQ(defaultRows[23].form, Form::Double);
    EXPECT_EQ(defaultRows[23].real, 8.0);
    EXPECT_EQ(defaultRows[36].id, FG_TRIGGER_PULSEFORMGEN0_WIDTH);
    EXPECT_EQ(defaultRows[36].real, 4000.0);
    EXPECT_EQ(defaultRows[40].real, 4.0);
    EXPECT_EQ(defaultRows[57].id, FG_TRIGGERCAMERA_GPO7);
    EXPECT_EQ(defaultRows[59].id, FG_TRIGGEROUT_SELECT1);
    EXPECT_EQ(defaultRows[59].int32, 7);
    EXPECT_EQ(defaultRows[62].id, FG_TRIGGEROUT_STATS_SOURCE);
}

// Catches enumeration tables and configuration keys of another size: the 22 tables hold the 61 names Info
// answers, and a port section has 81 keys.
TEST(CindaraTables, EnumerationsAndKeys) {
    std::set<std::string> names;
    for (const auto& table : tarv::cindara::enumerationTables)
        for (const auto& entry : table) names.insert(entry.fgName);
    EXPECT_EQ(std::size(tarv::cindara::enumerationTables), 22u);
    EXPECT_EQ(names.size(), 61u);
    EXPECT_EQ(std::size(tarv::cindara::configKeys), 81u);
    EXPECT_EQ(std::size(tarv::cindara::infoAnswers), 35u);
    EXPECT_EQ(std::size(tarv::cindara::treeRows), 129u);  // the trigger mode has a row per port
}

}  // namespace
