// Region of interest, output format, timeout and status values of both ports.
#include <cstdint>
#include <string>
#include <vector>

#include "image_path_fixture.h"

namespace dovrakel_image_path_test {
namespace {

using RegionTest = ImagePathTest;
using StatusTest = ImagePathTest;

// Catches Cindara's or Brelmont's region bounds, the alignment checked before the range, a partner
// maximum written to the other port, and a width bound that ignores the cached offset.
TEST_P(RegionTest, BoundsAndPartnerMaxima) {
    ASSERT_EQ(setInt(FG_PIXELFORMAT, 801), 0);  // BayerRG8: phase 2 at even offsets
    board().clearTrace();
    const std::int32_t otherXOffsetMax = node(FG_XOFFSET, otherPort()).value.int32Value.max;
    ASSERT_EQ(setInt(FG_WIDTH, 1024), 0);
    EXPECT_EQ(node(FG_XOFFSET).value.int32Value.max, 15360);
    EXPECT_EQ(node(FG_XOFFSET, otherPort()).value.int32Value.max, otherXOffsetMax);

    EXPECT_EQ(setInt(FG_WIDTH, 32), 0);
    EXPECT_EQ(setInt(FG_WIDTH, 16), -6000);
    EXPECT_EQ(setInt(FG_WIDTH, 40), -7080);
    ASSERT_EQ(setInt(FG_XOFFSET, 16352), 0);
    EXPECT_EQ(setInt(FG_WIDTH, 48), -6000);
    EXPECT_EQ(get<std::int32_t>(FG_WIDTH), 32);
    EXPECT_EQ(setInt(FG_HEIGHT, 1), -6000);
    EXPECT_EQ(setInt(FG_HEIGHT, 2), 0);
    EXPECT_EQ(accepted(),
              (std::vector<Write>{w("Buffer_0_DRAM_A_0_XLength", 1024), w("Buffer_0_DRAM_A_0_XLength", 32),
                                  w("Buffer_0_DRAM_A_0_XOffset", 16352), w("Bayer_White_BayerInit", 2),
                                  w("Bayer_Bayer_BayerInit", 2), w("Buffer_0_DRAM_A_0_YLength", 2)}));
}

// Catches a gray output format accepted, and the image selector's period or phase bounds off by one.
TEST_P(RegionTest, FormatAndImageSelector) {
    EXPECT_EQ(setInt(FG_FORMAT, 2), 0);
    for (std::int32_t refused : {3, 0, 1}) EXPECT_EQ(setInt(FG_FORMAT, refused), -6000) << refused;
    EXPECT_EQ(setInt(FG_BITALIGNMENT, 0), 0);
    ASSERT_EQ(setInt(FG_IMG_SELECT_PERIOD, 256), 0);
    EXPECT_EQ(setInt(FG_IMG_SELECT, 255), 0);
    EXPECT_EQ(setInt(FG_IMG_SELECT_PERIOD, 255), -6000);
    EXPECT_EQ(get<std::int32_t>(FG_IMG_SELECT_PERIOD), 256);
    EXPECT_EQ(accepted(), (std::vector<Write>{w("ImageSelector_FG_IMG_SELECT_PERIOD_Divisor", 256),
                                              w("ImageSelector_FG_IMG_SELECT_PHASE_Number", 255)}));
}

// Catches a timeout kept by the applet alone (the SDK's own parameter 600 of the port's DMA channel must
// be set) or its limits off by one.
TEST_P(StatusTest, TimeoutReachesTheSdk) {
    for (std::int32_t value : {2, 2147483646}) {
        board().clearTrace();
        ASSERT_EQ(setInt(FG_TIMEOUT, value), 0);
        const std::vector<TraceEntry> writes = board().writes();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].id, 600);
        EXPECT_EQ(writes[0].dma, port());
        EXPECT_EQ(writes[0].intValue, static_cast<std::uint64_t>(value));
    }
    for (std::int32_t refused : {1, 2147483647}) EXPECT_EQ(setInt(FG_TIMEOUT, refused), -6000) << refused;
    EXPECT_EQ(get<std::int32_t>(FG_TIMEOUT), 2147483646);
}

// Catches Cindara's identity or constants, and the fill quarters or overflow bit of the camera status
// word misplaced.
TEST_P(StatusTest, ConstantsAndCameraStatus) {
    EXPECT_EQ(tarv::test_support::textOf(*applet, FG_HAP_FILE, port()), "Dovrakel.hap");
    EXPECT_EQ(get<std::int32_t>(FG_APPLET_VERSION), 3);
    EXPECT_EQ(get<std::int32_t>(FG_APPLET_REVISION), 0);
    EXPECT_EQ(get<std::int32_t>(FG_PIXELDEPTH), 8);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IMPLEMENTATION_TYPE), 0);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_IN_BITS), 8);
    EXPECT_EQ(get<std::int32_t>(FG_LUT_OUT_BITS), 8);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, 256.0), 0);
    EXPECT_EQ(setReal(FG_PROCESSING_GAIN, 256.5), -6000);

    const std::string overflow = process(port(), "Overflow_OverflowOccurred");
    const std::string level = process(port(), "Buffer_0_DRAM_A_0_FillLevel");
    struct Case {
        std::uint32_t overflow, level, word;
    } const cases[] = {{0, 24, 1}, {0, 25, 65}, {0, 75, 193}, {1, 0, 225}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.overflow << " " << c.level);
        board().scriptRead<std::uint32_t>(overflow, c.overflow, 2);
        if (c.overflow == 0) board().scriptRead<std::uint32_t>(level, c.level, 1);
        EXPECT_EQ(get<std::uint32_t>(FG_CAMSTATUS_EXTENDED), c.word);
    }
    board().scriptRead<std::uint32_t>(overflow, 0, 2);
    board().scriptRead<std::uint32_t>(level, 80, 1);
    EXPECT_EQ(get<std::uint32_t>(FG_CAMSTATUS), 1u);
}

// Catches a channel range checked with wrap-around or against another channel count than the board's
// four.
TEST_P(StatusTest, ChannelRanges) {
    struct Case {
        std::uint32_t first, count;
        std::int32_t code;
    } const cases[] = {{2, 2, 0}, {3, 0, 0}, {2, 3, -2070}};
    for (const Case& c : cases) {
        double values[4] = {};
        BlockAccess block{BLOCK_ELEMENT_DOUBLE, c.first, c.count, values};
        EXPECT_EQ(applet->getParameterWithType(FG_SYSTEMMONITOR_CHANNEL_CURRENT, &block, port(), 4096),
                  c.code)
            << c.first << " " << c.count;
    }
}

INSTANTIATE_TEST_SUITE_P(Ports, RegionTest, testing::Range(0, kPorts));
INSTANTIATE_TEST_SUITE_P(Ports, StatusTest, testing::Range(0, kPorts));

}  // namespace
}  // namespace dovrakel_image_path_test
