// The status values of a single-camera area-scan applet through the exports: the fill level over its two
// DRAM buffers, the camera status words, the channel arrays and the identity. Instantiate AreaStatus with
// the applet's record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "area_test.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/kit/fg_ids.h"

namespace area_suite {

using AreaStatus = AreaTest;

inline constexpr char kOverflow[] = "Device1_Process0_Overflow_OverflowOccurred";
inline constexpr char kLevelA0[] = "Device1_Process0_Buffer_0_DRAM_A_0_FillLevel";
inline constexpr char kLevelA1[] = "Device1_Process0_Buffer_0_DRAM_A_1_FillLevel";

// Catches the fill level taken from one buffer only, compared signed, or read while the overflow flag
// already says full; the fill quarters off by one and the overflow bit out of place.
TEST_P(AreaStatus, FillLevelAndCameraStatusWords) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    struct Case {
        std::uint32_t overflow, a0, a1, level, word;
    } const cases[] = {
        {1, 0, 0, 100, 0xE1},
        {0, 10, 30, 30, 0x41},
        {0, 30, 10, 30, 0x41},
        {0, 50, 0, 50, 0x81},
        {0, 75, 0, 75, 0xC1},
        {0, 0, 0, 0, 0x01},
        {0, 49, 0x80000000u, 0x80000000u, 0xC1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.overflow << " " << c.a0 << " " << c.a1);
        // The fill level reads the overflow flag once, the status words read it once more.
        const auto script = [&](std::int32_t overflowReads) {
            board().scriptRead<std::uint32_t>(kOverflow, c.overflow, overflowReads);
            if (c.overflow == 0) {
                board().scriptRead<std::uint32_t>(kLevelA0, c.a0, 1);
                board().scriptRead<std::uint32_t>(kLevelA1, c.a1, 1);
            }
        };
        std::uint32_t value = 0;
        script(1);
        board().clearTrace();
        EXPECT_EQ(applet->get(FG_FILLLEVEL, &value, 0), FG_OK);
        EXPECT_EQ(value, c.level);
        std::vector<std::string> reads;
        for (const TraceEntry& e : board().calls(PELCORE5_FN_GET_PARAMETER_WITH_TYPE))
            reads.push_back(e.name);
        EXPECT_EQ(reads.size(), c.overflow == 1 ? 1u : 3u);
        script(2);
        EXPECT_EQ(applet->get(FG_CAMSTATUS_EXTENDED, &value, 0), FG_OK);
        EXPECT_EQ(value, c.word);
        script(2);
        EXPECT_EQ(applet->get(FG_CAMSTATUS, &value, 0), FG_OK);
        EXPECT_EQ(value, 1u);
    }
}

// Catches a channel range checked with wrap-around or against another channel count, and an element index
// beyond the four channels let through.
TEST_P(AreaStatus, ChannelArrays) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    struct Case {
        std::uint32_t first, count;
        std::int32_t code;
    } const cases[] = {{1, 3, FG_OK},
                       {0, 4, FG_OK},
                       {2, 3, FG_ERR_INVALID_PARAMETER},
                       {4, 0, FG_ERR_INVALID_PARAMETER},
                       {1, 0xFFFFFFFF, FG_ERR_INVALID_PARAMETER}};
    for (const Case& c : cases) {
        double values[4] = {};
        BlockAccess block{BLOCK_ELEMENT_DOUBLE, c.first, c.count, values};
        EXPECT_EQ(applet->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &block, 0, 4096), c.code)
            << c.first << " " << c.count;
    }
    for (std::uint32_t index : {3u, 4u}) {
        ElementAccess64 element{0, index};
        EXPECT_EQ(applet->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_CURRENT, &element, 0, 4101),
                  index < 4 ? FG_OK : FG_ERR_INVALID_PARAMETER);
    }
}

// Catches another version, revision, pixel depth or file name, and a status value that can be written.
TEST_P(AreaStatus, Identity) {
    const auto applet = start();
    ASSERT_NE(applet, nullptr);
    std::int32_t value = 0;
    EXPECT_EQ(applet->get(FG_APPLET_VERSION, &value, 0), FG_OK);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(applet->get(FG_APPLET_REVISION, &value, 0), FG_OK);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(applet->get(FG_PIXELDEPTH, &value, 0), FG_OK);
    EXPECT_EQ(value, area().pixelDepth);
    char file[64] = {};
    EXPECT_EQ(applet->getText(FG_HAP_FILE, file, 0), FG_OK);
    EXPECT_STREQ(file, area().hardwareAppletFile);
    EXPECT_EQ(applet->set(FG_OVERFLOW, value, 0), FG_ERR_NOT_AVAILABLE);
}

}  // namespace area_suite
