// Elvanor's tables: row counts and spot rows as the applet documents them (the tables' agreement with one
// another is the conformance suite's).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "elvanor/definition.h"
#include "tarv/kit/fg_ids.h"
#include "tarv/kit/rgb_line_scan/tables.h"

namespace {

using namespace tarv::kit::fg;

// Catches a registry of another length or order at the joins of its row groups, and a help text other
// than the one the line-scan applets share (each pinned by its length; the longest, 880 characters,
// sizes the buffer callers of the description query need).
TEST(ElvanorTables, RegistryAndDescriptionLengths) {
    const auto& registry = tarv::kit::rgb_line_scan::parameterRegistry;
    ASSERT_EQ(registry.size(), 104u);
    EXPECT_STREQ(registry[36].fgName, "FG_OVERFLOW");
    EXPECT_STREQ(registry[37].fgName, "FG_REVERSE_X");
    EXPECT_STREQ(registry[38].fgName, "FG_FORMAT");
    EXPECT_STREQ(registry[71].fgName, "FG_PROCESSING_INVERT");
    EXPECT_STREQ(registry[72].fgName, "FG_LINETRIGGERMODE");
    EXPECT_EQ(registry[85].id, 96);
    EXPECT_STREQ(registry[103].fgName, "FG_DIGIO_INPUT");
    const std::map<std::string, std::size_t> helpTexts = {
        {"FG_LINETRIGGERMODE", 667},       {"FG_LINETRIGGERINSRC", 192},
        {"FG_LINETRIGGERINPOLARITY", 236}, {"FG_LINETRIGGERDEBOUNCING", 220},
        {"FG_LINE_DOWNSCALE", 230},        {"FG_LINE_DOWNSCALEINIT", 242},
        {"FG_SHAFTENCODERMODE", 606},      {"FG_SHAFTENCODERINSRC", 192},
        {"FG_SHAFTENCODERLEADING", 263},   {"FG_SHAFTENCODER_COMPENSATION_ENABLE", 880},
        {"FG_LINEPERIODE", 227},           {"FG_LINEEXPOSURE", 268},
        {"FG_EXSYNCPOLARITY", 229},        {"FG_LINETRIGGERDELAY", 416},
        {"FG_IMGTRIGGERMODE", 691},        {"FG_FLASHON", 297},
        {"FG_IMGTRIGGER_IS_BUSY", 188},    {"FG_IMGTRIGGERINSRC", 181},
        {"FG_IMGTRIGGERDEBOUNCING", 221},  {"FG_SENDSOFTWARETRIGGER", 243}};
    std::size_t longest = 0;
    std::size_t total = 0;
    std::size_t found = 0;
    for (const auto& row : registry) {
        const std::size_t length = std::strlen(row.description);
        longest = std::max(longest, length);
        total += length;
        const auto help = helpTexts.find(row.fgName);
        if (help == helpTexts.end()) continue;
        ++found;
        EXPECT_EQ(length, help->second) << row.fgName;
    }
    EXPECT_EQ(found, helpTexts.size());
    EXPECT_EQ(longest, 880u);
    EXPECT_EQ(total, 11494u);
    EXPECT_NE(std::string(registry[82].description).find("shadt encoder"), std::string::npos);
}

// Catches a dispatch table of another length, a read-only id settable or a settable one refused.
TEST(ElvanorTables, DispatchRowsAndReadOnlyIds) {
    ASSERT_EQ(tarv::kit::rgb_line_scan::dispatchRows.size(), 105u);
    std::set<std::int32_t> readOnly;
    for (const auto& row : tarv::kit::rgb_line_scan::dispatchRows) {
        if (row.set == tarv::kit::DispatchRoute::ReadOnly) readOnly.insert(row.id);
    }
    EXPECT_EQ(readOnly, (std::set<std::int32_t>{
                            601,    2000,   2050,   3050,   3060,   3070,   3080,   3090,   4000,   5210,
                            14010,  24010,  24011,  24020,  24030,  24092,  24108,  24114,  30100,  30101,
                            110066, 110086, 110087, 200341, 200342, 200343, 200344, 200345, 200346, 200347,
                            200348, 200349, 200350, 200351, 300006, 300007, 300008}));
}

// Catches start values other than the constructor's (a line-scan time, the RGB pixel format, the two
// digital outputs), and a table count other than the 22 whose names Info answers.
TEST(ElvanorTables, CacheStartValuesAndEnumerationTables) {
    std::map<std::int32_t, double> start;
    for (const auto& row : tarv::kit::rgb_line_scan::cacheStartValues) start[row.id] = row.start;
    EXPECT_EQ(start.size(), 68u);
    EXPECT_EQ(start.at(FG_PIXELFORMAT), 1025.0);
    EXPECT_EQ(start.at(FG_CAMERASIMULATOR_SELECT_MODE), 1.0);
    EXPECT_EQ(start.at(FG_LINETRIGGERDEBOUNCING), 0.112);
    EXPECT_EQ(start.at(FG_LINEPERIODE), 200.0);
    EXPECT_EQ(start.at(FG_LINEEXPOSURE), 19.0);
    EXPECT_EQ(start.at(FG_SHAFTENCODERINSRC), 2.0);
    EXPECT_EQ(start.at(FG_DIGIO_OUTPUT), 3.0);
    std::size_t names = 0;
    std::set<std::string> distinct;
    for (const auto& table : tarv::kit::rgb_line_scan::enumerationTables) {
        for (const auto& entry : table) {
            ++names;
            distinct.insert(entry.fgName);
        }
    }
    EXPECT_EQ(std::size(tarv::kit::rgb_line_scan::enumerationTables), 22u);
    EXPECT_EQ(names, 63u);  // the trigger sources come twice, two trigger modes twice
    EXPECT_EQ(distinct.size(), 53u);
}

}  // namespace
