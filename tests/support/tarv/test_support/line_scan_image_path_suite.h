// End-to-end suites of a line-scan applet's region of interest (with line mirror, line window and image
// selector) and status values, run through the exports of the applet of the test program
// (TARV_APPLET_PATH) on the simulated board and checked on the board's trace. They take what differs
// between the line-scan applets as a record (LineScanImagePath) and run on each of its ports.
//
// Include this header in one source file of a test program and instantiate both suites there, inside
// namespace tarv::test_support::line_scan_suite, with TARV_LINE_SCAN_IMAGE_PATH_SUITES(layout).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board_writes.h"
#include "host_session.h"
#include "port_test.h"
#include "tarv/abi/errors.h"
#include "tarv/abi/records.h"
#include "tarv/abi/value_types.h"
#include "tarv/host/simulated_board.h"
#include "tarv/kit/fg_ids.h"

namespace tarv::test_support {

// What the suites know of a line-scan applet: its ports, the smallest width and the step of width and x
// offset, the DRAM buffers of a port (each takes the region; the fill level is the fullest one's), the
// line-mirror memories (each holds width / step words) and the hardware applet's file name.
struct LineScanImagePath {
    const char* name;
    int ports;
    std::uint32_t widthMin;
    std::uint32_t step;
    std::uint32_t buffers;
    std::uint32_t mirrorMemories;
    const char* hardwareAppletFile;
};

struct LineScanPort {
    const LineScanImagePath* layout;
    int port;
};

inline std::ostream& operator<<(std::ostream& os, const LineScanPort& p) {
    return os << p.layout->name << " port " << p.port;
}

inline std::vector<LineScanPort> lineScanPorts(const LineScanImagePath& layout) {
    std::vector<LineScanPort> ports;
    for (int port = 0; port < layout.ports; ++port) ports.push_back({&layout, port});
    return ports;
}

inline std::string lineScanPortName(const testing::TestParamInfo<LineScanPort>& info) {
    return std::string(info.param.layout->name) + "Port" + std::to_string(info.param.port);
}

namespace line_scan_suite {

using namespace tarv::kit::fg;  // FG ids

constexpr std::int32_t kInjected = -4711;
constexpr std::uint32_t kLine = 16384;           // width + x offset at most
constexpr std::uint32_t kYOffsetMax = 16777216;  // the line window's first line at most

class LineScanImagePathTest : public PortTestOf<LineScanPort> {
  protected:
    LineScanImagePathTest() : PortTestOf(TARV_APPLET_PATH) {}

    const LineScanImagePath& layout() const { return *GetParam().layout; }
    host::SimulatedBoard& board() { return simulatedBoard(); }
    std::string reg(const std::string& rest) const { return process(port(), rest); }

    static std::string buffer(std::uint32_t b, const char* what) {
        return "Buffer_0_DRAM_A_" + std::to_string(b) + "_" + what;
    }
    // The value written to each DRAM buffer's register.
    std::vector<Write> eachBuffer(const char* what, std::uint64_t value) const {
        std::vector<Write> writes;
        for (std::uint32_t b = 0; b < layout().buffers; ++b) writes.push_back(w(buffer(b, what), value));
        return writes;
    }
    // The image trigger's line window: first line 0, the lines, the first line, the image height.
    std::vector<Write> lineWindow(std::uint64_t lines, std::uint64_t yOffset, std::uint64_t height) const {
        return {w("Trigger_Trigger_YOffset", 0), w("Trigger_Trigger_YLength", lines),
                w("Trigger_Trigger_YOffset", yOffset), w("ImageHeight_ImageHeight", height)};
    }
    static std::vector<Write> joined(std::vector<Write> a, const std::vector<Write>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    std::int32_t maximum(std::int32_t id, int onPort = -1) { return node(id, onPort).value.int32Value.max; }
};

using LineScanRegionTest = LineScanImagePathTest;

// ---- region of interest -------------------------------------------------------------------------------

// Catches a buffer or memory left out, a memory sized in pixels instead of words, the address generator
// not one below the words, the x offset to one buffer only, and a partner maximum on the other port.
TEST_P(LineScanRegionTest, WidthAndXOffsetReachEveryBufferAndTheLineMirror) {
    const std::int32_t otherXOffsetMax = layout().ports > 1 ? maximum(FG_XOFFSET, otherPort()) : 0;
    ASSERT_EQ(setInt(FG_WIDTH, 1024), FG_OK);
    std::vector<Write> expected = eachBuffer("XLength", 1024);
    const std::uint32_t words = 1024 / layout().step;
    for (std::uint32_t m = 0; m < layout().mirrorMemories; ++m) {
        expected.push_back(w("LineMirrorX_Memory_Mem" + std::to_string(m) + "_XLength", words));
    }
    expected.push_back(w("LineMirrorX_AddrGen_LineWidthMinus1_Value", words - 1));
    EXPECT_EQ(accepted(), expected);
    EXPECT_EQ(maximum(FG_XOFFSET), static_cast<std::int32_t>(kLine - 1024));

    board().clearTrace();
    const std::uint32_t xOffset = 250 * layout().step;  // 1000 in steps of 4
    ASSERT_EQ(setInt(FG_XOFFSET, static_cast<std::int32_t>(xOffset)), FG_OK);
    EXPECT_EQ(accepted(), eachBuffer("XOffset", xOffset));
    EXPECT_EQ(maximum(FG_WIDTH), static_cast<std::int32_t>(kLine - xOffset));
    if (layout().ports > 1) {
        EXPECT_EQ(maximum(FG_XOFFSET, otherPort()), otherXOffsetMax);
    }
}

// Catches the minimum tested after the step (a width below it not a multiple of the step), a width or x
// offset that ignores its partner's share of the line, and a refusal that caches or writes.
TEST_P(LineScanRegionTest, WidthAndXOffsetBounds) {
    const std::uint32_t step = layout().step;
    struct Case {
        std::int32_t id;
        std::int64_t value;
        std::int32_t code;
    } const cases[] = {
        {FG_WIDTH, layout().widthMin, FG_OK},
        {FG_WIDTH, layout().widthMin - 2, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_WIDTH, 1024 + step / 2, FG_ERR_WIDTH_NOT_ALIGNED},
        {FG_WIDTH, -static_cast<std::int64_t>(step), FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_WIDTH, kLine, FG_OK},
        {FG_XOFFSET, step, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_WIDTH, 1024, FG_OK},
        {FG_XOFFSET, step / 2, FG_ERR_WIDTH_NOT_ALIGNED},
        {FG_XOFFSET, kLine - 1024, FG_OK},
        {FG_XOFFSET, kLine - 1024 + step, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_WIDTH, 1024 + step, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_XOFFSET, step, FG_OK},
        {FG_WIDTH, kLine, FG_ERR_VALUE_OUT_OF_RANGE},
        {FG_XOFFSET, -static_cast<std::int64_t>(step), FG_ERR_VALUE_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " value " << c.value);
        const std::int32_t before = get<std::int32_t>(c.id);
        board().clearTrace();
        EXPECT_EQ(setInt(c.id, static_cast<std::int32_t>(c.value)), c.code);
        if (c.code == FG_OK) {
            EXPECT_EQ(get<std::int32_t>(c.id), static_cast<std::int32_t>(c.value));
        } else {
            EXPECT_EQ(get<std::int32_t>(c.id), before);
            EXPECT_TRUE(accepted().empty());
        }
    }
}

// Catches the height kept from the line window or written to it before the buffers, a y offset written
// to a register of its own, height and y offset bounding each other as an area-scan frame does, and
// limit updaters run for them.
TEST_P(LineScanRegionTest, HeightAndYOffsetGoThroughTheLineWindow) {
    const std::int32_t heightMax = maximum(FG_HEIGHT), yOffsetMax = maximum(FG_YOFFSET);
    ASSERT_EQ(setInt(FG_HEIGHT, 500), FG_OK);
    EXPECT_EQ(accepted(), joined(eachBuffer("YLength", 500), lineWindow(500, 0, 500)));

    board().clearTrace();
    ASSERT_EQ(setInt(FG_YOFFSET, static_cast<std::int32_t>(kYOffsetMax)), FG_OK);
    EXPECT_EQ(accepted(), lineWindow(500, kYOffsetMax, 500));

    board().clearTrace();
    ASSERT_EQ(setInt(FG_HEIGHT, 65535), FG_OK);
    EXPECT_EQ(accepted(), joined(eachBuffer("YLength", 65535), lineWindow(65535, kYOffsetMax, 65535)));
    ASSERT_EQ(setInt(FG_HEIGHT, 8), FG_OK);

    board().clearTrace();
    for (std::int32_t refused : {7, 65536, -1}) EXPECT_EQ(setInt(FG_HEIGHT, refused), -6000) << refused;
    for (std::int32_t refused : {16777217, -1}) EXPECT_EQ(setInt(FG_YOFFSET, refused), -6000) << refused;
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(get<std::int32_t>(FG_HEIGHT), 8);
    EXPECT_EQ(get<std::int32_t>(FG_YOFFSET), static_cast<std::int32_t>(kYOffsetMax));
    EXPECT_EQ(maximum(FG_HEIGHT), heightMax);
    EXPECT_EQ(maximum(FG_YOFFSET), yOffsetMax);
}

// Catches the window's lines taken from the height in the multi-frame image trigger modes: 65535 while
// gated, the async height when triggered.
TEST_P(LineScanRegionTest, MultiFrameModesSetTheWindowsLines) {
    ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, 6), FG_OK);  // ASYNC_GATED_MULTIFRAME
    board().clearTrace();
    ASSERT_EQ(setInt(FG_HEIGHT, 700), FG_OK);
    EXPECT_EQ(accepted(), joined(eachBuffer("YLength", 700), lineWindow(65535, 0, 700)));

    ASSERT_EQ(setInt(FG_IMGTRIGGER_ASYNC_HEIGHT, 500), FG_OK);
    ASSERT_EQ(setInt(FG_IMGTRIGGERMODE, 8), FG_OK);  // ASYNC_TRIGGER_MULTIFRAME
    board().clearTrace();
    ASSERT_EQ(setInt(FG_HEIGHT, 600), FG_OK);
    EXPECT_EQ(accepted(), joined(eachBuffer("YLength", 600), lineWindow(500, 0, 600)));
}

// Catches a failed write that keeps the new value cached, runs the partner's limit updater, goes on
// writing, or takes back the registers written before it.
TEST_P(LineScanRegionTest, FailedWriteKeepsTheOldValue) {
    const std::int32_t xOffsetMax = maximum(FG_XOFFSET);
    const std::int32_t width = get<std::int32_t>(FG_WIDTH);
    board().failSet(reg("LineMirrorX_AddrGen_LineWidthMinus1_Value"), 1, kInjected);
    EXPECT_EQ(setInt(FG_WIDTH, static_cast<std::int32_t>(width + 4 * layout().step)), kInjected);
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH), width);
    EXPECT_EQ(maximum(FG_XOFFSET), xOffsetMax);
    EXPECT_EQ(accepted().size(), layout().buffers + layout().mirrorMemories);

    const std::int32_t height = get<std::int32_t>(FG_HEIGHT);
    board().clearTrace();
    board().failSet(reg("Trigger_Trigger_YLength"), 1, kInjected);
    EXPECT_EQ(setInt(FG_HEIGHT, 300), kInjected);
    EXPECT_EQ(get<std::int32_t>(FG_HEIGHT), height);
    EXPECT_EQ(accepted(), joined(eachBuffer("YLength", 300), {w("Trigger_Trigger_YOffset", 0)}));
}

// Catches mirroring that writes the value unchecked, or takes more than FG_FALSE and FG_TRUE.
TEST_P(LineScanRegionTest, Mirroring) {
    ASSERT_EQ(setInt(FG_REVERSE_X, 1), FG_OK);
    ASSERT_EQ(setInt(FG_REVERSE_X, 0), FG_OK);
    for (std::int32_t refused : {2, -1}) EXPECT_EQ(setInt(FG_REVERSE_X, refused), -6000) << refused;
    EXPECT_EQ(get<std::int32_t>(FG_REVERSE_X), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{w("LineMirrorX_Enable_SelectSource", 1),
                                              w("LineMirrorX_Enable_SelectSource", 0)}));
}

// Catches the image selector's period or phase bounds off by one, and a phase not kept below the period.
TEST_P(LineScanRegionTest, ImageSelector) {
    EXPECT_EQ(setInt(FG_IMG_SELECT, 1), -6000);
    ASSERT_EQ(setInt(FG_IMG_SELECT_PERIOD, 256), FG_OK);
    EXPECT_EQ(setInt(FG_IMG_SELECT, 255), FG_OK);
    EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 255), -6000);
    EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 257), -6000);
    EXPECT_EQ(get<std::int32_t>(FG_IMG_SELECT_PERIOD), 256);
    EXPECT_EQ(accepted(), (std::vector<Write>{w("ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 256),
                                              w("ImageSelector_FG_IMG_SELECT_PHASE_Number", 255)}));
}

// ---- status values ------------------------------------------------------------------------------------

class LineScanStatusTest : public LineScanImagePathTest {
  protected:
    std::string overflow() const { return reg("Overflow_OverflowOccurred"); }
    std::string fillLevel(std::uint32_t b) const { return reg(buffer(b, "FillLevel")); }
    static std::string board(const std::string& rest) { return process(0, "BoardStatus_" + rest); }
    // The buffers' levels for the next read of each, the overflow flag for the next `overflowReads`.
    void script(const std::vector<std::uint32_t>& levels, std::uint32_t overflowFlag, int overflowReads) {
        simulatedBoard().scriptRead<std::uint32_t>(overflow(), overflowFlag, overflowReads);
        for (std::uint32_t b = 0; b < levels.size(); ++b) {
            simulatedBoard().scriptRead<std::uint32_t>(fillLevel(b), levels[b]);
        }
    }
    // Every buffer holds `low`, buffer `fullest` holds `high`.
    std::vector<std::uint32_t> levels(std::uint32_t fullest, std::uint32_t high, std::uint32_t low) const {
        std::vector<std::uint32_t> l(layout().buffers, low);
        l[fullest] = high;
        return l;
    }
    // The registers read since the trace was cleared, each with its DMA index.
    static std::vector<std::pair<std::string, std::int32_t>> reads() {
        std::vector<std::pair<std::string, std::int32_t>> out;
        for (const host::TraceEntry& e : simulatedBoard().trace())
            if (e.isGet()) out.emplace_back(e.name, e.dma);
        return out;
    }
    // The one read since the trace was cleared.
    static host::TraceEntry onlyRead() {
        std::vector<host::TraceEntry> gets;
        for (const host::TraceEntry& e : simulatedBoard().trace())
            if (e.isGet()) gets.push_back(e);
        EXPECT_EQ(gets.size(), 1u);
        return gets.empty() ? host::TraceEntry{} : gets.front();
    }
};

// Catches the fill quarters or the overflow bit misplaced in the status word, a fill level taken from one
// buffer instead of the fullest, and reads out of their order (the overflow flag, each buffer in turn, the
// flag again) or with another DMA index than the port's.
TEST_P(LineScanStatusTest, FillLevelsGiveStatusWords) {
    const std::uint32_t levelsAndWords[][2] = {{0, 1},    {24, 1},   {25, 65},  {49, 65},
                                               {50, 129}, {74, 129}, {75, 193}, {100, 193}};
    for (const auto& [level, word] : levelsAndWords) {
        for (std::uint32_t fullest = 0; fullest < layout().buffers; ++fullest) {
            SCOPED_TRACE(testing::Message() << "level " << level << " in buffer " << fullest);
            script(levels(fullest, level, level / 2), 0, 2);
            simulatedBoard().clearTrace();
            EXPECT_EQ(get<std::uint32_t>(FG_CAMSTATUS_EXTENDED), word);
            std::vector<std::pair<std::string, std::int32_t>> expected{{overflow(), port()}};
            for (std::uint32_t b = 0; b < layout().buffers; ++b) expected.emplace_back(fillLevel(b), port());
            expected.emplace_back(overflow(), port());
            EXPECT_EQ(reads(), expected);
            script(levels(fullest, level, level / 2), 0, 1);
            EXPECT_EQ(get<std::uint32_t>(FG_FILLLEVEL), level);
        }
    }
}

// Catches buffers compared as signed numbers (a level with its top bit set lost to a smaller one) and the
// fill class taken from a signed level.
TEST_P(LineScanStatusTest, FullestBufferCountsAsUnsigned) {
    for (std::uint32_t fullest = 0; fullest < layout().buffers; ++fullest) {
        SCOPED_TRACE(fullest);
        script(levels(fullest, 0xFFFFFFFFu, 5), 0, 2);
        EXPECT_EQ(get<std::uint32_t>(FG_CAMSTATUS_EXTENDED), 193u);
        script(levels(fullest, 0xFFFFFFFFu, 5), 0, 1);
        EXPECT_EQ(get<std::uint32_t>(FG_FILLLEVEL), 0xFFFFFFFFu);
    }
}

// Catches a fill level read while the buffer overflows, and the overflow bit missing from the status word
// or the camera status.
TEST_P(LineScanStatusTest, OverflowMeansAFullBuffer) {
    script({}, 1, 1);
    simulatedBoard().clearTrace();
    EXPECT_EQ(get<std::uint32_t>(FG_FILLLEVEL), 100u);
    EXPECT_EQ(reads(), (std::vector<std::pair<std::string, std::int32_t>>{{overflow(), port()}}));
    script({}, 1, 1);
    EXPECT_EQ(get<std::uint32_t>(FG_OVERFLOW), 1u);
    script({}, 1, 2);
    EXPECT_EQ(get<std::uint32_t>(FG_CAMSTATUS_EXTENDED), 225u);
    script({}, 1, 2);
    EXPECT_EQ(get<std::uint32_t>(FG_CAMSTATUS), 1u);
}

// Catches a channel index or range checked with wrap-around or against another count than the board's
// four, a refused request that still reads, and the record handed on with another value type or index.
TEST_P(LineScanStatusTest, ChannelArraysStayWithinTheFourChannels) {
    ElementAccess64 element{0, 3};
    simulatedBoard().clearTrace();
    ASSERT_EQ(applet->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &element, port(),
                                           FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64),
              FG_OK);
    {
        const host::TraceEntry read = onlyRead();
        EXPECT_EQ(read.name, board("ChannelVoltage"));
        EXPECT_EQ(read.dma, port());
        EXPECT_EQ(read.type, FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64);
        EXPECT_EQ(read.index, 3u);
    }
    double values[4] = {};
    BlockAccess block{BLOCK_ELEMENT_DOUBLE, 1, 3, values};
    simulatedBoard().clearTrace();
    ASSERT_EQ(applet->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &block, port(),
                                           FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS),
              FG_OK);
    {
        const host::TraceEntry read = onlyRead();
        EXPECT_EQ(read.name, board("ChannelVoltage"));
        EXPECT_EQ(read.type, FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS);
        EXPECT_EQ(read.index, 1u);
        EXPECT_EQ(read.count, 3u);
    }

    element.index = 4;
    block.count = 4;
    simulatedBoard().clearTrace();
    EXPECT_EQ(applet->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &element, port(),
                                           FG_PARAM_TYPE_STRUCT_FIELDPARAMINT64),
              FG_ERR_INVALID_PARAMETER);
    EXPECT_EQ(applet->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_CURRENT, &block, port(),
                                           FG_PARAM_TYPE_STRUCT_FIELDPARAMACCESS),
              FG_ERR_INVALID_PARAMETER);
    EXPECT_TRUE(reads().empty());
}

// Catches a board monitor read from another register or as another value type, the board registers read
// with DMA index 0 on every port, the DMA status asked of another channel, and another applet's identity.
TEST_P(LineScanStatusTest, BoardAndIdentityThroughThePortsDmaIndex) {
    struct Monitor {
        std::int32_t id;
        const char* name;
    } const monitors[] = {
        {FG_SYSTEMMONITOR_FPGA_TEMPERATURE, "FpgaTemperature"},
        {FG_SYSTEMMONITOR_FPGA_VCC_INT, "FpgaVccInt"},
        {FG_SYSTEMMONITOR_FPGA_VCC_AUX, "FpgaVccAux"},
        {FG_SYSTEMMONITOR_BOARD_POWER, "BoardPower"},
        {FG_SYSTEMMONITOR_CXP_CHIP_TEMPERATURE, "CxpChipTemperature"},
        {FG_SYSTEMMONITOR_RAM_CHIP_TEMPERATURE, "RamChipTemperature"},
        {FG_SYSTEMMONITOR_CXP_POWER_REGULATOR_TEMPERATURE, "CxpPowerRegulatorTemperature"},
        {FG_SYSTEMMONITOR_POWER_REGULATOR_TEMPERATURE, "PowerRegulatorTemperature"},
    };
    double scripted = 40.25;
    for (const Monitor& m : monitors) {
        SCOPED_TRACE(m.name);
        simulatedBoard().scriptRead<double>(board(m.name), scripted);
        simulatedBoard().clearTrace();
        EXPECT_EQ(get<double>(m.id), scripted);
        const host::TraceEntry read = onlyRead();
        EXPECT_EQ(read.name, board(m.name));
        EXPECT_EQ(read.dma, port());
        EXPECT_EQ(read.type, FG_PARAM_TYPE_DOUBLE);
        scripted += 1.0;
    }
    const std::uint64_t dna = 0x0123456789ABCDEFull;
    simulatedBoard().scriptRead<std::uint64_t>(board("FpgaDNA"), dna);
    simulatedBoard().clearTrace();
    EXPECT_EQ(get<std::uint64_t>(FG_SYSTEMMONITOR_FPGA_DNA), dna);
    EXPECT_EQ(onlyRead().dma, port());

    simulatedBoard().scriptReadText(process(0, "AppletProperties_AppletUid"), "uid-7");
    simulatedBoard().clearTrace();
    EXPECT_EQ(textOf(*applet, FG_APPLET_ID, port()), "uid-7");
    EXPECT_EQ(onlyRead().dma, port());

    simulatedBoard().clearTrace();
    get<std::int32_t>(FG_DMASTATUS);
    const host::TraceEntry dmaStatus = onlyRead();
    EXPECT_EQ(dmaStatus.id, FG_DMASTATUS);
    EXPECT_EQ(dmaStatus.dma, port());

    EXPECT_EQ(textOf(*applet, FG_HAP_FILE, port()), layout().hardwareAppletFile);
    EXPECT_EQ(get<std::int32_t>(FG_APPLET_VERSION), 3);
    EXPECT_EQ(get<std::int32_t>(FG_APPLET_REVISION), 0);
    for (std::int32_t id : {FG_FILLLEVEL, FG_CAMSTATUS, FG_SYSTEMMONITOR_FPGA_TEMPERATURE})
        EXPECT_EQ(setInt(id, 1), FG_ERR_NOT_AVAILABLE) << id;
}

}  // namespace line_scan_suite

}  // namespace tarv::test_support

// Both suites on every port of `layout`, a LineScanImagePath that outlives the test program's run.
#define TARV_LINE_SCAN_IMAGE_PATH_SUITES(layout)                                                  \
    INSTANTIATE_TEST_SUITE_P(Ports, LineScanRegionTest, testing::ValuesIn(lineScanPorts(layout)), \
                             lineScanPortName);                                                   \
    INSTANTIATE_TEST_SUITE_P(Ports, LineScanStatusTest, testing::ValuesIn(lineScanPorts(layout)), \
                             lineScanPortName)
