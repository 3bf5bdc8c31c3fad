// Status values, lookup table and noise filter of both ports.
#include <cstdint>
#include <string>
#include <vector>

#include "image_path_fixture.h"
#include "tarv/abi/records.h"

namespace cindara_image_path_test {
namespace {

using StatusTest = ImagePathTest;

// The reads of the board since the last clearTrace(): name and DMA index.
std::vector<std::pair<std::string, std::int32_t>> reads() {
    std::vector<std::pair<std::string, std::int32_t>> out;
    for (const auto& e : board().trace()) {
        if (e.isGet()) out.emplace_back(e.name, e.dma);
    }
    return out;
}

// Catches another applet's file name, a port value read from the other process or DMA index, and a
// board-wide monitor read from the port's process instead of process 0.
TEST_P(StatusTest, ValuesOfThePortAndTheBoard) {
    EXPECT_EQ(tarv::test_support::textOf(*applet, FG_HAP_FILE, port()), "Cindara.hap");

    board().clearTrace();
    get<std::uint32_t>(FG_OVERFLOW);
    EXPECT_EQ(reads(), (decltype(reads()){{process(port(), "Overflow_OverflowOccurred"), port()}}));

    board().clearTrace();
    get<double>(FG_SYSTEMMONITOR_FPGA_TEMPERATURE);
    EXPECT_EQ(reads(), (decltype(reads()){{"Device1_Process0_BoardStatus_FpgaTemperature", port()}}));
}

// Catches fill quarters off by one, the overflow bit in the wrong place, or the fill level read while
// the overflow flag already says full.
TEST_P(StatusTest, CameraStatusWords) {
    const std::string overflow = process(port(), "Overflow_OverflowOccurred");
    const std::string level = process(port(), "Buffer_0_DRAM_A_0_FillLevel");
    struct Case {
        std::uint32_t overflow, level, word;
    } const cases[] = {{0, 0, 1}, {0, 49, 65}, {0, 50, 129}, {0, 75, 193}, {1, 0, 225}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.overflow << " " << c.level);
        board().scriptRead<std::uint32_t>(overflow, c.overflow, 2);
        if (c.overflow == 0) board().scriptRead<std::uint32_t>(level, c.level, 1);
        EXPECT_EQ(get<std::uint32_t>(FG_CAMSTATUS_EXTENDED), c.word);
    }
}

// Catches a channel range checked with wrap-around or against another channel count.
TEST_P(StatusTest, ChannelVoltageRanges) {
    struct Case {
        std::uint32_t first, count;
        std::int32_t code;
    } const cases[] = {{1, 3, 0}, {0, 4, 0}, {2, 3, -2070}, {4, 0, -2070}, {1, 0xFFFFFFFF, -2070}};
    for (const Case& c : cases) {
        double values[4] = {};
        BlockAccess block{BLOCK_ELEMENT_DOUBLE, c.first, c.count, values};
        EXPECT_EQ(applet->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_VOLTAGE, &block, port(), 4096),
                  c.code)
            << c.first << " " << c.count;
    }
}

class LookupTest : public ImagePathTest {
  protected:
    std::vector<std::uint32_t> table() {
        std::vector<std::uint32_t> values(256, 0xFFFFFFFF);
        BlockAccess block{BLOCK_ELEMENT_UINT32, 0, 256, values.data()};
        EXPECT_EQ(applet->getParameterWithType(FG_LUT_VALUE, &block, port(), 4096), 0);
        return values;
    }
    // Every write since the last clearTrace() went to the port's process with the port as DMA index.
    void expectOnlyThisPort() {
        const std::string prefix = process(port(), "");
        for (const auto& e : board().writes()) {
            EXPECT_EQ(e.name.compare(0, prefix.size(), prefix), 0) << e.name;
            EXPECT_EQ(e.dma, port()) << e.name;
        }
    }
};

// Catches a table other than the identity after start-up, the custom file writable while the type is
// processing, a noise-filter value outside On and Off accepted, and writes to the other port.
TEST_P(LookupTest, StartUpAndNoiseFilter) {
    std::vector<std::uint32_t> identity(256);
    for (std::uint32_t i = 0; i < 256; ++i) identity[i] = i;
    EXPECT_EQ(table(), identity);
    EXPECT_EQ(node(FG_LUT_CUSTOM_FILE).access, 1);
    EXPECT_EQ(get<std::int32_t>(FG_NOISEFILTER), 0);

    EXPECT_EQ(setInt(FG_NOISEFILTER, 2), -6000);
    EXPECT_EQ(get<std::int32_t>(FG_NOISEFILTER), 0);
    EXPECT_TRUE(accepted().empty());
    ASSERT_EQ(setInt(FG_NOISEFILTER, 1), 0);
    EXPECT_EQ(accepted(), (std::vector<Write>{w("NoiseFilter_Select_Value", 1)}));
    EXPECT_EQ(get<std::int32_t>(FG_NOISEFILTER, otherPort()), 0);

    board().clearTrace();
    ASSERT_EQ(setInt(FG_PROCESSING_INVERT, 1), 0);
    ASSERT_EQ(board().writes().size(), 1u);
    EXPECT_EQ(board().writes()[0].name, process(port(), "LookupTable_LookupTable_LUTcontent"));
    expectOnlyThisPort();
    EXPECT_EQ(table()[0], 255u);
}

// Catches a file load attempted without a file name, or the access of the file and processing nodes
// not following the type.
TEST_P(LookupTest, FileTypeWithoutAFileName) {
    ASSERT_EQ(setInt(FG_LUT_TYPE, 0), 0);
    EXPECT_TRUE(accepted().empty());
    EXPECT_EQ(node(FG_LUT_CUSTOM_FILE).access, 7);
    for (std::int32_t id :
         {FG_PROCESSING_GAIN, FG_PROCESSING_GAMMA, FG_PROCESSING_OFFSET, FG_PROCESSING_INVERT}) {
        EXPECT_EQ(node(id).access, 1) << id;
    }
    ASSERT_EQ(setInt(FG_LUT_TYPE, 3), 0);
    expectOnlyThisPort();
    EXPECT_EQ(node(FG_LUT_CUSTOM_FILE).access, 1);
    EXPECT_EQ(node(FG_PROCESSING_GAIN).access, 7);
    EXPECT_EQ(node(FG_LUT_CUSTOM_FILE, otherPort()).access, 1);
}

INSTANTIATE_TEST_SUITE_P(Ports, StatusTest, testing::Range(0, kPorts));
INSTANTIATE_TEST_SUITE_P(Ports, LookupTest, testing::Range(0, kPorts));

}  // namespace
}  // namespace cindara_image_path_test
